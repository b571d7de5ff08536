#pragma once

#include "stage/LevelFiles.h"
#include "stage/ScratchDirectory.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Playing every level's stored three-star script is the slow part of the level tests, and several
// tests judge the same plays: whether the built game wins with three stars, whether playing the
// levels in order opens each next one, whether the level keeps its design rules, and what the
// level table says of it. So each script is played once a test run, by the test that sets up the
// fixture "stored_script_plays" (tests/plays/), and what the plays gave is kept in one file of the
// build directory for the tests that judge them. A level's entry holds only for the record and
// script it was played from: it is kept under their SHA-256, and read back only under the same.
//
// The file: {"levels": {"N": {"key": ..., "game": ..., "stage": ...}}}, where "game" is the run
// of the built game and "stage" the run on the level tools' play stage.
namespace support {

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

// The plays kept in the file, each level's entry read only while its record and script are still
// the ones it was played from.
class StoredScriptPlays {
public:
    StoredScriptPlays(std::filesystem::path file, std::filesystem::path levelsDir)
        : file_(std::move(file)), levelsDir_(std::move(levelsDir)) {
        if (!std::filesystem::exists(file_)) {
            problem_ = "there are no stored script plays at " + file_.string() + missingHint;
            return;
        }
        plays_ = nlohmann::json::parse(readFile(file_), nullptr, false);
        if (!plays_.is_object() || !plays_.contains("levels") || !plays_["levels"].is_object()) {
            problem_ = file_.string() + " does not hold the stored script plays" + missingHint;
        }
    }

    // The level's entry; null, with why in `problem`, when the file has none or the level's
    // record or script has changed since it was played.
    const nlohmann::json* find(int level, std::string* problem) const {
        if (!problem_.empty()) {
            *problem = problem_;
            return nullptr;
        }
        const nlohmann::json& levels = plays_["levels"];
        const auto entry = levels.find(std::to_string(level));
        if (entry == levels.end()) {
            *problem = file_.string() + " has no play of level " + std::to_string(level) +
                       "'s stored script" + missingHint;
            return nullptr;
        }
        if (entry->value("key", "") != storedScriptKey(levelsDir_, level)) {
            *problem = "the stored play of level " + std::to_string(level) + " in " +
                       file_.string() +
                       " was played from another record or script than the ones now in " +
                       levelsDir_.string() + missingHint;
            return nullptr;
        }
        return &*entry;
    }

private:
    static constexpr const char* missingHint =
        "; the test StoredScriptPlays plays the stored scripts into it (ctest runs it before "
        "any test that judges the plays, unless told -FA)";

    std::filesystem::path file_;
    std::filesystem::path levelsDir_;
    nlohmann::json plays_;
    std::string problem_;
};

} // namespace support
