#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every file the build compiles, as listed in
# BUILD/compile_commands.json (default build/debug, which the debug preset writes). Any finding
# fails the script.
#
# A file is checked again only when what clang-tidy would read differs from its last clean
# check: the file preprocessed with its own flags (every header it includes, ours and the
# libraries'), those flags, .clang-tidy and clang-tidy's version. BUILD/tidy-passed/ keeps a
# hash of all that for every file that passed; a file with a finding keeps none, so it is
# checked, and fails, until it is mended. TIDY_JOBS files are looked at side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy.sh: no $build/compile_commands.json; configure that build first" >&2
    exit 1
fi
exec python3 - "$build" "${TIDY_JOBS:-$(nproc)}" <<'EOF'
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

build, jobs = sys.argv[1], int(sys.argv[2])
passed_dir = os.path.join(build, "tidy-passed")
os.makedirs(passed_dir, exist_ok=True)
# The build's flags are GCC's: clang does not know every warning they switch off, and with
# -Werror an unknown one would stop every file.
extra = "-Wno-unknown-warning-option"
setting = "\n".join([
    subprocess.run(["clang-tidy-14", "--version"], capture_output=True, text=True).stdout,
    open(".clang-tidy").read(),
    extra,
])


def preprocessing_command(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept, skip = [], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            kept.append(arg)
    return ["clang++-14", "-E", extra] + kept


# What clang-tidy would read, hashed; None when it cannot be told, so the file is checked.
def fingerprint(entry):
    command = preprocessing_command(entry)
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True)
    if result.returncode != 0:
        return None
    digest = hashlib.sha256()
    for part in (setting, entry["file"], " ".join(command)):
        digest.update(part.encode())
        digest.update(b"\0")
    digest.update(result.stdout)
    return digest.hexdigest()


# clang-tidy counts the warnings it read in the libraries' headers and passed over; only the
# findings are worth reading.
noise = re.compile(r"^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter")


def check(entry):
    key = fingerprint(entry)
    if key is not None and os.path.exists(os.path.join(passed_dir, key)):
        return key, True, False, ""
    result = subprocess.run(["clang-tidy-14", "-p", build, "-quiet", "--extra-arg=" + extra,
                             entry["file"]], capture_output=True, text=True)
    output = "\n".join(line for line in (result.stdout + result.stderr).splitlines()
                       if line.strip() and not noise.match(line.strip()))
    clean = result.returncode == 0
    if clean and key is not None:
        open(os.path.join(passed_dir, key), "w").close()
    return key, clean, True, output


entries = json.load(open(os.path.join(build, "compile_commands.json")))
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    results = list(pool.map(check, entries))

failed = 0
checked = 0
for entry, (key, clean, was_checked, output) in zip(entries, results):
    checked += was_checked
    if output:
        print(output)
    if not clean:
        failed += 1
        print("tidy: findings in " + entry["file"])
# Hashes no file has now would only ever match a file put back as it was; they go.
current = {key for key, clean, _, _ in results if key is not None and clean}
for name in os.listdir(passed_dir):
    if name not in current:
        os.remove(os.path.join(passed_dir, name))

unchanged = len(entries) - checked
summary = (f"tidy: {len(entries)} files, {checked} checked, {unchanged} unchanged since their "
           f"last clean check")
if failed:
    print(f"{summary}; {failed} with findings")
    sys.exit(1)
print(f"{summary}, no finding")
EOF
