#pragma once

// How the resource archive is laid out; the packer writes it and the host unpacks it.
//
// The archive holds a single entry, kPayloadName, encrypted with AES-256 and deflated. Its
// content is a second archive holding the game's files, stored as they are: neither compressed
// nor encrypted again. WinZip's AES derives a key from the password for every entry it opens,
// so one encrypted entry costs one derivation per unpack where an entry per file paid one for
// each file; and taking a stored file out of the inner archive is a copy.
namespace platform::resource_archive {

inline constexpr const char* kPayloadName = "resources.zip";

} // namespace platform::resource_archive
