#pragma once

#include "stage/LevelFiles.h"
#include "stage/ScratchDirectory.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// Playing every level's stored three-star script is the slow part of the level tests, and several
// tests judge the same plays: whether the built game wins with three stars, whether playing the
// levels in order opens each next one, whether the level keeps its design rules, and what the
// level table says of it. So each script is played once a test run, by the test that sets up the
// fixture "stored_script_plays" (tests/plays/), and what the plays gave is kept in a directory of
// the build folder for the tests that judge them, a file a level (levelNNN.json), so that a test
// reads only the plays it judges. A level's entry holds only for the record and script it was
// played from: it is kept under their SHA-256, and read back only under the same.
//
// A level's file: {"key": ..., "game": ..., "stage": ...}, where "game" is the run of the built
// game and "stage" the run on the level tools' play stage.
namespace support {

inline std::filesystem::path storedScriptPlayFile(const std::filesystem::path& directory,
                                                  int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%03d.json", level);
    return directory / name;
}

// The SHA-256 of the level's record and of its stored three-star script, as they are now.
inline std::string storedScriptKey(const std::filesystem::path& levelsDir, int level) {
    const std::string record = readFile(levelRecordFile(levelsDir, level));
    const std::string script = readFile(threeStarScriptFile(levelsDir, level));
    // The record's length first, so that no shift of bytes between the two files keeps the key.
    const std::string recordLength = std::to_string(record.size()) + "\n";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
    EVP_DigestUpdate(context, recordLength.data(), recordLength.size());
    EVP_DigestUpdate(context, record.data(), record.size());
    EVP_DigestUpdate(context, script.data(), script.size());
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

inline constexpr const char* storedScriptPlaysHint =
    "; the test StoredScriptPlays plays the stored scripts into it (ctest runs it before any test "
    "that judges the plays, unless told -FA)";

// The level's entry in the plays kept in `directory`; none, with why in `problem`, when there is
// none or the level's record or script in `levelsDir` has changed since it was played.
inline std::optional<nlohmann::json> storedScriptPlay(const std::filesystem::path& directory,
                                                      const std::filesystem::path& levelsDir,
                                                      int level, std::string* problem) {
    const std::string which = "level " + std::to_string(level);
    if (!std::filesystem::is_directory(directory)) {
        *problem =
            "there are no stored script plays in " + directory.string() + storedScriptPlaysHint;
        return std::nullopt;
    }
    const std::filesystem::path file = storedScriptPlayFile(directory, level);
    if (!std::filesystem::exists(file)) {
        *problem = directory.string() + " has no play of " + which + "'s stored script" +
                   storedScriptPlaysHint;
        return std::nullopt;
    }
    nlohmann::json entry = nlohmann::json::parse(readFile(file), nullptr, false);
    if (!entry.is_object()) {
        *problem = file.string() + " does not hold a stored script play" + storedScriptPlaysHint;
        return std::nullopt;
    }
    if (entry.value("key", "") != storedScriptKey(levelsDir, level)) {
        *problem = "the stored play of " + which + " in " + directory.string() +
                   " was played from another record or script than the ones now in " +
                   levelsDir.string() + storedScriptPlaysHint;
        return std::nullopt;
    }
    return entry;
}

} // namespace support
