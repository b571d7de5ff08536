/*
 * Carries calls both ways between the game and its host. Host methods sit in a map keyed by name
 * and signature, with the argument form held as the active type of a variant, and calls reach them
 * through findMethod(), which yields a callable of the wanted form or null. Native callbacks sit
 * in a second map behind a mutex, since host threads may reach them. The installed host is a
 * single atomic pointer.
 */
#include "engine/host/HostBridge.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<HostBridge*> installedHost{nullptr};

} // namespace

void HostBridge::addVoidMethod(const std::string& name, const std::string& signature,
                               VoidMethod method) {
    addMethod(name, signature, std::move(method));
}

void HostBridge::addTextMethod(const std::string& name, const std::string& signature,
                               TextMethod method) {
    addMethod(name, signature, std::move(method));
}

void HostBridge::addIntegerMethod(const std::string& name, const std::string& signature,
                                  IntegerMethod method) {
    addMethod(name, signature, std::move(method));
}

void HostBridge::addStringMethod(const std::string& name, const std::string& signature,
                                 StringMethod method) {
    addMethod(name, signature, std::move(method));
}

void HostBridge::addMethod(const std::string& name, const std::string& signature, Method method) {
    // Adding the same name and signature again replaces the method, even by one of another form,
    // since the form is not part of the key.
    methods_.insert_or_assign(Key{name, signature}, std::move(method));
}

bool HostBridge::hasMethod(const std::string& name, const std::string& signature) const {
    return methods_.contains(Key{name, signature});
}

template <typename F>
const F* HostBridge::findMethod(const std::string& name, const std::string& signature) const {
    const auto it = methods_.find(Key{name, signature});
    // get_if gives null when the stored form is not F, so a wrong form, an empty function and a
    // missing key all count as not found. The returned pointer leads into methods_, so that entry
    // must not be replaced while the method runs.
    const F* method = it == methods_.end() ? nullptr : std::get_if<F>(&it->second);
    if ((method == nullptr || !*method) && log_) {
        log_("host method not found: " + name + " " + signature);
    }
    return method != nullptr && *method ? method : nullptr;
}

void HostBridge::callStaticVoidMethod(const std::string& name, const std::string& signature) const {
    if (const auto* method = findMethod<VoidMethod>(name, signature)) {
        (*method)();
    }
}

void HostBridge::callStaticVoidMethod(const std::string& name, const std::string& signature,
                                      const std::string& text) const {
    if (const auto* method = findMethod<TextMethod>(name, signature)) {
        (*method)(text);
    }
}

void HostBridge::callStaticVoidMethod(const std::string& name, const std::string& signature,
                                      std::int64_t value) const {
    if (const auto* method = findMethod<IntegerMethod>(name, signature)) {
        (*method)(value);
    }
}

std::string HostBridge::callStaticStringMethod(const std::string& name,
                                               const std::string& signature) const {
    if (const auto* method = findMethod<StringMethod>(name, signature)) {
        return (*method)();
    }
    return {};
}

void HostBridge::setNativeCallback(const std::string& name, NativeCallback callback) {
    const std::lock_guard lock(callbackMutex_);
    callbacks_.insert_or_assign(name, std::move(callback));
}

bool HostBridge::callNativeCallback(const std::string& name, bool flag) const {
    NativeCallback callback;
    {
        const std::lock_guard lock(callbackMutex_);
        const auto it = callbacks_.find(name);
        if (it != callbacks_.end()) {
            // A copy keeps the callable alive if another thread replaces the entry during the
            // call.
            callback = it->second;
        }
    }
    // Called outside the lock: the callback may well register another one.
    if (!callback) {
        return false;
    }
    callback(flag);
    return true;
}

void HostBridge::setLogSink(LogSink sink) {
    log_ = std::move(sink);
}

HostBridge& HostBridge::current() {
    static HostBridge emptyHost;
    HostBridge* host = installedHost.load(std::memory_order_acquire);
    return host != nullptr ? *host : emptyHost;
}

void HostBridge::setCurrent(HostBridge* host) {
    // The release store pairs with the acquire load in current(), so a thread that sees this host
    // also sees the methods added to it beforehand. The pointer is not owned.
    installedHost.store(host, std::memory_order_release);
}

} // namespace engine
