// The built assets hold every file the game loads by name, and each one loads.

#include "zip_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tinyxml2.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build supplies these paths. kAssets holds the files loose, under the names the game uses;
// kShipped holds the archive and the few files placed beside it.
const fs::path kAssets = KB_ASSETS_DIR;
const fs::path kShipped = KB_SHIPPED_RESOURCES_DIR;
const fs::path kSizeTable = KB_IMAGE_SIZE_TABLE;

// Three tests walk this list, so a name added here needs a row in the size table, a drawn image of
// the same name to compare with, and an encrypted entry in the archive unless it is also in
// kShippedPlain.
const std::vector<std::string> kImages = {"ball.png",
                                          "bg.png",
                                          "bg_defeat.png",
                                          "bg_glow.png",
                                          "bg_goal.png",
                                          "bg_hint.png",
                                          "bg_paus.png",
                                          "bg_paused.png",
                                          "bg_scores.png",
                                          "bg_select_level.png",
                                          "bg_stars.png",
                                          "bg_title_screen.png",
                                          "btn_close.png",
                                          "btn_help.png",
                                          "btn_home.png",
                                          "btn_leaderboard.png",
                                          "btn_level.png",
                                          "btn_level_locked.png",
                                          "btn_menu.png",
                                          "btn_more_apps.png",
                                          "btn_music_off.png",
                                          "btn_music_on.png",
                                          "btn_next.png",
                                          "btn_next_level.png",
                                          "btn_pause.png",
                                          "btn_play.png",
                                          "btn_previous.png",
                                          "btn_rate.png",
                                          "btn_resume.png",
                                          "btn_retry.png",
                                          "btn_settings.png",
                                          "btn_share.png",
                                          "btn_sound_off.png",
                                          "btn_sound_on.png",
                                          "candy_dot.png",
                                          "candy_dot_1.png",
                                          "candy_dot_2.png",
                                          "candy_dot_3.png",
                                          "goal.png",
                                          "hand.png",
                                          "hint_1.png",
                                          "hint_2.png",
                                          "hint_3.png",
                                          "hint_4.png",
                                          "hint_5.png",
                                          "hint_6.png",
                                          "hint_7.png",
                                          "hint_8.png",
                                          "htp_image_g_1.png",
                                          "htp_image_g_2.png",
                                          "htp_image_g_3.png",
                                          "htp_image_g_4.png",
                                          "htp_image_g_5.png",
                                          "htp_image_g_6.png",
                                          "htp_image_g_7.png",
                                          "images.png",
                                          "obj_blocker_off.png",
                                          "obj_blocker_on.png",
                                          "obj_coin_lock.png",
                                          "obj_coin_open.png",
                                          "obj_gear.png",
                                          "obj_goal_lock.png",
                                          "obj_key.png",
                                          "obj_magnet.png",
                                          "obj_toggle_off.png",
                                          "obj_toggle_on.png",
                                          "object.png",
                                          "object_1.png",
                                          "opponent.png",
                                          "overlay.png",
                                          "p3White_Dot.png",
                                          "photo_flash.png",
                                          "player.png",
                                          "splash_screen_android.png",
                                          "star_empty_gameplay.png",
                                          "star_empty_goal.png",
                                          "star_empty_level.png",
                                          "star_fill_gameplay.png",
                                          "star_fill_goal.png",
                                          "star_fill_level.png",
                                          "title.png",
                                          "white.png"};

// The names are used as they stand, spaces and brackets included, both as file names and as
// archive entry names. bg.mp3 is also in kShippedPlain, so the archive test expects it to be
// absent there.
const std::vector<std::string> kSounds = {"Candy_miss.mp3",
                                          "bg.mp3",
                                          "blast (4).mp3",
                                          "box_open_shut.mp3",
                                          "btn.mp3",
                                          "btn_click_main.mp3",
                                          "button_click.mp3",
                                          "candy_crash.wav",
                                          "candy_eat.mp3",
                                          "ev_ball_shot.mp3",
                                          "key_collect.mp3",
                                          "lose_crowd_boo_1.mp3",
                                          "magnet_collect.mp3",
                                          "reflect.mp3",
                                          "star_collect.mp3",
                                          "star_collect_1.mp3",
                                          "star_collect_2.mp3",
                                          "star_collect_3.mp3",
                                          "toggle_button.mp3",
                                          "victory.mp3",
                                          "whistle.mp3",
                                          "word complite win sound.mp3"};

const std::vector<std::string> kParticles = {"BallBlast.plist", "Bgspark.plist", "Rain.plist",
                                             "Starparticle.plist", "coinparticle.plist"};

const std::vector<std::string> kFonts = {"COUTURE-BOLD.TTF", "Arial.ttf"};

// Needed before the archive is unpacked, so they ship as plain files.
const std::vector<std::string> kShippedPlain = {"splash_screen_android.png", "bg.mp3", "Arial.ttf"};

// A size in pixels, as given by a row of the size table or by the expected sizes below.
struct ImageSize {
    int width = 0;
    int height = 0;
};

// Reads rows of name, width and height: a row of ball.png,46,46 becomes a 46 by 46 entry under
// ball.png. Further columns are ignored and a repeated name keeps its last row. A width or height
// that does not start with a number, as on a blank line, makes std::stoi throw. A table that
// cannot be opened gives an empty map, so the lookups in the tests fail.
std::map<std::string, ImageSize> readSizeTable() {
    std::map<std::string, ImageSize> sizes;
    std::ifstream in(kSizeTable);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, width, height;
        std::getline(fields, name, ',');
        std::getline(fields, width, ',');
        std::getline(fields, height, ',');
        sizes[name] = {std::stoi(width), std::stoi(height)};
    }
    return sizes;
}

// Binary mode keeps the bytes unchanged, which the PNG reader needs. A file that cannot be opened
// gives an empty string, so callers have to notice missing files by their content.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the SDL libraries once for the whole suite, so the tests share one audio device and must
// free what they load themselves.
class Assets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before SDL_Init, which picks the audio driver from this variable. The final
        // 1 replaces a value already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested rather
        // than the whole value.
        ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        Mix_Init(MIX_INIT_MP3);
        // Kept as a flag instead of asserted here, so a machine where the device does not open
        // fails the sound test and can still run the image, font and archive tests.
        audioOpen_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    // Closes things in the reverse of the order they were opened, and closes the device only if it
    // did open.
    static void TearDownTestSuite() {
        if (audioOpen_) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    // Static because the suite's set-up and tear-down are static functions with no test object to
    // hold it.
    static inline bool audioOpen_ = false;
};

TEST_F(Assets, EveryImageDecodesAtTheSizeItsTableGives) {
    const auto sizes = readSizeTable();
    for (const auto& name : kImages) {
        SCOPED_TRACE(name);
        const auto row = sizes.find(name);
        // ASSERT, since the row is dereferenced below and end() must not be.
        ASSERT_NE(row, sizes.end()) << "no row in the size table";
        SDL_Surface* image = IMG_Load((kAssets / name).c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, row->second.width);
        EXPECT_EQ(image->h, row->second.height);
        SDL_FreeSurface(image);
    }
}

// Decodes a file into tightly packed R, G, B, A bytes, so two images can be compared whatever
// encoding or pixel format each was stored in. A 46 by 46 image gives 46 * 46 * 4 = 8464 bytes. A
// file that does not load gives an empty vector, which callers must tell apart from real pixels.
std::vector<unsigned char> rgbaPixels(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<unsigned char> pixels;
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are found by pitch, not by width, because a surface may pad its rows. Copying w * 4
        // bytes from each leaves the padding out of the comparison.
        const auto* start = static_cast<const unsigned char*>(rgba->pixels) + row * rgba->pitch;
        pixels.insert(pixels.end(), start, start + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// Reads four bytes with the highest first: 0, 0, 0, 46 gives 46 and 0, 0, 5, 86 gives 5 * 256 + 86
// = 1366. Each char goes through unsigned char because a plain char may be signed, and a byte
// above 127 would then spread its sign over the upper bits. The caller must make sure that at + 3
// is inside the string.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    return (std::uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
}

// The parts of a PNG file that a decoded surface no longer shows: how the pixels were stored.
// Empty rows mean the data did not inflate to the expected size.
struct PngLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;
    std::string rows; // inflated, each row led by its filter byte
};

// Walks the file chunk by chunk, taking the header fields from IHDR and joining the IDAT data,
// then inflates the result. It is read by hand because IMG_Load hides the filter bytes. Chunk
// checksums are not compared here.
PngLayout layoutOf(const std::string& png) {
    PngLayout layout;
    std::string deflated;
    // Starts after the 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, the data
    // and a 4-byte checksum, so the next one begins 12 + length further on: IHDR with 13 data
    // bytes runs from 8 to 33. An empty string, as from a missing file, skips the loop and ends
    // with empty rows.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        const std::string type = png.substr(at + 4, 4);
        if (type == "IHDR") {
            layout.width = bigEndian(png, at + 8);
            layout.height = bigEndian(png, at + 12);
            layout.bitDepth = static_cast<unsigned char>(png[at + 16]);
            layout.colorType = static_cast<unsigned char>(png[at + 17]);
        } else if (type == "IDAT") {
            // The compressed data may be split over several IDAT chunks that form one zlib stream,
            // so the pieces are joined in file order before inflating.
            deflated += png.substr(at + 8, length);
        }
        at += 12 + length;
    }
    // Room for four bytes a pixel and one filter byte a row: a 46 by 46 image needs (46 * 4 + 1) *
    // 46 = 8510 bytes. The size assumes 8-bit RGBA, so data stored in another layout will usually
    // not match it and the rows are cleared.
    layout.rows.resize(static_cast<std::size_t>(layout.width * 4 + 1) * layout.height);
    // Goes in as the room available and comes back as the bytes written. Data that is too long
    // makes uncompress fail, and data that is too short shows up in the size comparison.
    uLongf size = layout.rows.size();
    if (uncompress(reinterpret_cast<Bytef*>(layout.rows.data()), &size,
                   reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()) != Z_OK ||
        size != layout.rows.size()) {
        layout.rows.clear();
    }
    return layout;
}

// The shipped images are written again after drawing, in the encoding that decodes fastest;
// what they show must be exactly what was drawn.
TEST_F(Assets, EveryImageIsStoredUnfilteredAndShowsWhatWasDrawn) {
    for (const auto& name : kImages) {
        SCOPED_TRACE(name);
        const PngLayout layout = layoutOf(readText(kAssets / name));
        EXPECT_EQ(layout.bitDepth, 8);
        EXPECT_EQ(layout.colorType, 6) << "RGBA";
        ASSERT_FALSE(layout.rows.empty()) << "the image data does not inflate";
        // The filter byte leads each row, so it is found at multiples of the stride: for a
        // 46-pixel width at 0, 185, 370 and so on. A value of 0 means the row is stored
        // unfiltered.
        const std::size_t stride = layout.width * 4 + 1;
        for (std::size_t row = 0; row < layout.height; ++row) {
            // ASSERT ends the test at the first filtered row; otherwise a filtered image could
            // report a failure for every row it has.
            ASSERT_EQ(layout.rows[row * stride], 0) << "row " << row << " is filtered";
        }
        const std::vector<unsigned char> shipped = rgbaPixels(kAssets / name);
        // Without this check, two images that both fail to load would compare equal as empty
        // vectors.
        ASSERT_FALSE(shipped.empty());
        EXPECT_TRUE(shipped == rgbaPixels(fs::path(KB_DRAWN_IMAGES_DIR) / name));
    }
}

TEST_F(Assets, BodySizesKeepTheirStartingPoint) {
    // These sizes decide bodies and hit boxes that the full level records were laid out for.
    const std::map<std::string, ImageSize> expected = {
        {"ball.png", {46, 46}},
        {"player.png", {90, 90}},
        {"images.png", {100, 100}},
        {"object.png", {90, 90}},
        {"object_1.png", {180, 60}},
        {"opponent.png", {100, 100}},
        {"goal.png", {200, 160}},
        {"obj_goal_lock.png", {120, 120}},
        {"white.png", {220, 220}},
        {"star_fill_gameplay.png", {60, 60}},
        {"obj_key.png", {60, 60}},
        {"obj_magnet.png", {70, 70}},
        {"obj_gear.png", {110, 110}},
        {"obj_blocker_off.png", {50, 120}},
        {"obj_toggle_off.png", {80, 80}},
        {"obj_coin_open.png", {90, 90}},
        // The play background reaches 171 beyond either side of the design space, so the
        // squeezed play layer still covers a 16:9 window.
        {"bg.png", {1366, 768}}};
    // The sizes are checked against the table, not the files;
    // EveryImageDecodesAtTheSizeItsTableGives ties the table to the files, so the two tests belong
    // together. The width of bg.png follows from its comment: 1366 - 2 * 171 leaves a design space
    // 1024 wide.
    const auto sizes = readSizeTable();
    for (const auto& [name, size] : expected) {
        SCOPED_TRACE(name);
        // at() throws for a missing name, so the test stops here first, with the name in the
        // trace.
        ASSERT_TRUE(sizes.contains(name));
        EXPECT_EQ(sizes.at(name).width, size.width);
        EXPECT_EQ(sizes.at(name).height, size.height);
    }
}

TEST_F(Assets, EverySoundDecodes) {
    // SDL's dummy driver stands in for a sound device, so decoding is checked on every machine.
    ASSERT_TRUE(audioOpen_) << Mix_GetError();
    for (const auto& name : kSounds) {
        SCOPED_TRACE(name);
        const fs::path path = kAssets / name;
        // Separates a missing file from one that is present but does not decode.
        ASSERT_TRUE(fs::exists(path));
        // Decodes the whole sound into memory and converts it to the open device's format, which
        // is why the device must be open and why the length below can be counted in bytes: 44100 *
        // 4 * 3 / 100 = 5292.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // At least 30 ms at 44.1 kHz, 16-bit stereo: every effect is audible, none is a stub.
        EXPECT_GT(chunk->alen, 44100u * 4u * 3u / 100u);
        Mix_FreeChunk(chunk);
    }
    // The loop above already decoded bg.mp3 as a sound effect. Here it goes through the separate
    // music loader, and has to last more than 20 seconds.
    Mix_Music* music = Mix_LoadMUS((kAssets / "bg.mp3").c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_GT(Mix_MusicDuration(music), 20.0);
    Mix_FreeMusic(music);
}

TEST_F(Assets, ParticleFilesCarryTheEmitterKeysAndALoadableTexture) {
    const std::vector<std::string> keys = {"maxParticles",
                                           "duration",
                                           "particleLifespan",
                                           "particleLifespanVariance",
                                           "angle",
                                           "angleVariance",
                                           "speed",
                                           "speedVariance",
                                           "sourcePositionVariancex",
                                           "sourcePositionVariancey",
                                           "gravityx",
                                           "gravityy",
                                           "startParticleSize",
                                           "startParticleSizeVariance",
                                           "finishParticleSize",
                                           "startColorRed",
                                           "startColorGreen",
                                           "startColorBlue",
                                           "startColorAlpha",
                                           "finishColorRed",
                                           "finishColorGreen",
                                           "finishColorBlue",
                                           "finishColorAlpha",
                                           "rotationStart",
                                           "rotationEnd",
                                           "emitterType",
                                           "textureFileName"};
    for (const auto& name : kParticles) {
        SCOPED_TRACE(name);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((kAssets / name).c_str()), tinyxml2::XML_SUCCESS);
        // The settings sit in the dict directly below the plist root.
        const auto* dict = doc.FirstChildElement("plist")->FirstChildElement("dict");
        ASSERT_NE(dict, nullptr);
        std::map<std::string, std::string> values;
        // A plist dict lists keys and values as alternating siblings, so each value is the element
        // right after its key, whatever its type. Asking for the next sibling named key then steps
        // over that value.
        for (const auto* key = dict->FirstChildElement("key"); key;
             key = key->NextSiblingElement("key")) {
            const auto* value = key->NextSiblingElement();
            ASSERT_NE(value, nullptr);
            // GetText returns null for an element without text, and a std::string cannot be
            // assigned from null. Such a value is stored as empty text, so its key still counts as
            // present.
            values[key->GetText()] = value->GetText() ? value->GetText() : "";
        }
        // Runs before the lookups below, because operator[] on the map inserts a missing key and
        // would make contains() true for it. EXPECT lets one run name all the missing keys.
        for (const auto& key : keys) {
            EXPECT_TRUE(values.contains(key)) << key;
        }
        EXPECT_EQ(values["emitterType"], "0");
        EXPECT_GT(std::stod(values["maxParticles"]), 0.0);
        SDL_Surface* texture = IMG_Load((kAssets / values["textureFileName"]).c_str());
        EXPECT_NE(texture, nullptr) << values["textureFileName"];
        // SDL_FreeSurface ignores null, so a texture that did not load is reported and the loop
        // goes on to the next particle file.
        SDL_FreeSurface(texture);
    }
}

TEST_F(Assets, FontsOpenAndDrawTheGamesTexts) {
    for (const auto& name : kFonts) {
        SCOPED_TRACE(name);
        TTF_Font* font = TTF_OpenFont((kAssets / name).c_str(), 35);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (const char* text : {"Goal!!", "0123456789", "Loading...", "Tap To Rotate."}) {
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
            ASSERT_NE(drawn, nullptr) << text;
            // The font is opened at size 35 and the texts have at least six characters, so a drawn
            // width of 35 or less means that most of the glyphs came out empty or missing.
            EXPECT_GT(drawn->w, 35) << text;
            SDL_FreeSurface(drawn);
        }
        TTF_CloseFont(font);
    }
}

TEST_F(Assets, ConfettiHoldsBumAndEveryRegionLiesOnItsPage) {
    // parse throws on empty or malformed text, so a missing skeleton file fails the test at this
    // line.
    const auto skeleton = nlohmann::json::parse(readText(kAssets / "confeti.json"));
    ASSERT_TRUE(skeleton.contains("animations"));
    ASSERT_TRUE(skeleton["animations"].contains("bum"));
    EXPECT_FLOAT_EQ(skeleton["animations"]["bum"]["duration"].get<float>(), 2.0f);

    std::istringstream atlas(readText(kAssets / "confeti.atlas"));
    std::string line, page;
    std::map<std::string, SDL_Rect> regions;
    // Blank lines and lines starting with # are skipped. The first line left names the page image,
    // and each later one must read region, name, x, y, width, height: region dot 48 0 16 16 stores
    // a 16 by 16 rectangle at x 48 under dot.
    while (std::getline(atlas, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (page.empty()) {
            page = line;
            continue;
        }
        std::istringstream entry(line);
        std::string word, name;
        SDL_Rect rect{};
        entry >> word >> name >> rect.x >> rect.y >> rect.w >> rect.h;
        ASSERT_EQ(word, "region") << line;
        regions[name] = rect;
    }
    SDL_Surface* image = IMG_Load((kAssets / page).c_str());
    ASSERT_NE(image, nullptr) << page;
    for (const auto& [name, rect] : regions) {
        // A region may end exactly on the page's edge, so x 48 with width 16 fits a page 64 wide,
        // while x 49 does not.
        EXPECT_LE(rect.x + rect.w, image->w) << name;
        EXPECT_LE(rect.y + rect.h, image->h) << name;
    }
    SDL_FreeSurface(image);
    // Attachments refer to atlas regions by name, so a region renamed in one file but not in the
    // other is caught here.
    for (const auto& [name, attachment] : skeleton["attachments"].items()) {
        EXPECT_TRUE(regions.contains(attachment["region"].get<std::string>())) << name;
    }
    // Gathered first, so that each bone the bum animation moves can be looked up among the bones
    // the skeleton declares.
    std::set<std::string> bones;
    for (const auto& bone : skeleton["bones"]) {
        bones.insert(bone["name"].get<std::string>());
    }
    for (const auto& [bone, timelines] : skeleton["animations"]["bum"]["bones"].items()) {
        EXPECT_TRUE(bones.contains(bone)) << bone;
    }
}

TEST_F(Assets, DefaultLocationShipsOnlyTheEarlyFilesBesideTheArchive) {
    // Sets, because a directory is listed in no fixed order. Comparing whole sets also makes an
    // extra file fail, not just a missing one.
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(kShipped)) {
        shipped.insert(entry.path().filename().string());
    }
    std::set<std::string> expected(kShippedPlain.begin(), kShippedPlain.end());
    expected.insert("kickbounce-resources.zip");
    EXPECT_EQ(shipped, expected);
}

TEST_F(Assets, ArchiveHoldsEveryOtherFileEncrypted) {
    const fs::path archive = kShipped / "kickbounce-resources.zip";
    int error = 0;
    zip_t* outer = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(outer, nullptr) << error;
    ASSERT_EQ(zip_get_num_entries(outer, 0), 1);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(outer, 0, 0, &stat), 0);
    EXPECT_EQ(stat.encryption_method, ZIP_EM_AES_256);
    zip_discard(outer);

    // It opens with the build's key, and not without it.
    EXPECT_EQ(fixture::payloadOf(archive, std::string(38, 'x')), std::nullopt);
    const auto inner = fixture::payloadOf(archive, KB_RESOURCE_ARCHIVE_KEY);
    ASSERT_TRUE(inner);
    const auto files = fixture::filesIn(*inner);
    std::vector<std::string> loaded = kImages;
    loaded.insert(loaded.end(), kSounds.begin(), kSounds.end());
    loaded.insert(loaded.end(), kParticles.begin(), kParticles.end());
    loaded.insert(loaded.end(), kFonts.begin(), kFonts.end());
    loaded.insert(loaded.end(), {"confeti.json", "confeti.atlas"});
    for (const auto& name : loaded) {
        const bool early =
            std::find(kShippedPlain.begin(), kShippedPlain.end(), name) != kShippedPlain.end();
        EXPECT_EQ(files.contains(name), !early) << name;
    }
    ASSERT_TRUE(files.contains("ball.png"));
    EXPECT_EQ(files.at("ball.png").content.substr(1, 3), "PNG");
}

} // namespace
