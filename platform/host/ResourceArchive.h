#pragma once

// How the resource archive is laid out; the packer writes it and the host unpacks it.
//
// The archive holds a single entry, kPayloadName, encrypted with AES-256 and stored. Its
// content is a second archive holding the game's files, not encrypted again: the few that
// deflate well (text, fonts, sounds) deflated, the images stored as they are. WinZip's AES
// derives a key from the password for every entry it opens, so one encrypted entry costs one
// derivation per unpack where an entry per file paid one for each file; taking a stored file
// out of the inner archive is a copy, and the workers that write the files inflate the others
// side by side.
namespace platform::resource_archive {

inline constexpr const char* kPayloadName = "resources.zip";

} // namespace platform::resource_archive
