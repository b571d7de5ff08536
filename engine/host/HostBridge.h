#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// The game's way to the app that hosts it. The host offers static methods, each known by a name
// and a signature ("getCashPath", "()Ljava/lang/String;"); the game calls them by both, so a host
// that lacks a method (a test host, an older host) makes the call do nothing and a string call
// yield "". The other way round, the game registers named native callbacks that the host calls
// when its work ends ("nativeUnzipCallBack"); the host may call them from a thread of its own.
//
// Methods are added by the host before the game starts and only called on the engine thread;
// native callbacks may be set and called from any thread.
class HostBridge {
public:
    using VoidMethod = std::function<void()>;
    using TextMethod = std::function<void(const std::string&)>;
    using IntegerMethod = std::function<void(std::int64_t)>;
    using StringMethod = std::function<std::string()>;
    using NativeCallback = std::function<void(bool)>;
    using LogSink = std::function<void(const std::string&)>;

    // Host side: what the host offers.
    void addVoidMethod(const std::string& name, const std::string& signature, VoidMethod method);
    void addTextMethod(const std::string& name, const std::string& signature, TextMethod method);
    void addIntegerMethod(const std::string& name, const std::string& signature,
                          IntegerMethod method);
    void addStringMethod(const std::string& name, const std::string& signature,
                         StringMethod method);
    bool hasMethod(const std::string& name, const std::string& signature) const;

    // Calls the game's callback of that name; false when the game registered none.
    bool callNativeCallback(const std::string& name, bool flag) const;

    // Game side: calls into the host. A method that is missing, or offered with another
    // argument form, is logged and the call does nothing.
    void callStaticVoidMethod(const std::string& name, const std::string& signature) const;
    void callStaticVoidMethod(const std::string& name, const std::string& signature,
                              const std::string& text) const;
    void callStaticVoidMethod(const std::string& name, const std::string& signature,
                              std::int64_t value) const;
    std::string callStaticStringMethod(const std::string& name, const std::string& signature) const;

    void setNativeCallback(const std::string& name, NativeCallback callback);

    // Where "method not found" lines go; the front end points it at the engine's debug log.
    void setLogSink(LogSink sink);

    // The process's host. The front end installs its host before the game starts and removes
    // it (nullptr) before destroying it; with none installed this is an empty host, so every
    // call does nothing.
    static HostBridge& current();
    static void setCurrent(HostBridge* host);

private:
    using Method = std::variant<VoidMethod, TextMethod, IntegerMethod, StringMethod>;
    using Key = std::pair<std::string, std::string>;

    void addMethod(const std::string& name, const std::string& signature, Method method);
    template <typename F>
    const F* findMethod(const std::string& name, const std::string& signature) const;

    std::map<Key, Method> methods_;
    LogSink log_;
    mutable std::mutex callbackMutex_;
    std::map<std::string, NativeCallback> callbacks_;
};

} // namespace engine
