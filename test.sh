#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (offscreen: no display needed), once under
# C.UTF-8 and once under ja_JP.UTF-8, the users' locale. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
failed=()
for locale in C.UTF-8 ja_JP.UTF-8; do
    echo "== tests under $locale"
    if ! env -u LANGUAGE LANG="$locale" LC_ALL="$locale" \
        ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"; then
        failed+=("$locale")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Tests failed under: ${failed[*]}" >&2
    exit 1
fi
