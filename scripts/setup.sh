#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, and the ja_JP.UTF-8 locale the tests also
# run under; quick when they are already there. Not root and without sudo, it names what is missing and
# the commands that install it as root, and stops.
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libsqlite3-dev libicu-dev mdbtools-dev
    fonts-ipafont-mincho fonts-ipafont-gothic
    locales
    xvfb xauth poppler-utils
    libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
# Debian's way: listed in /etc/locale.gen, so that locale-gen (run again by every upgrade of locales)
# keeps it.
locale_missing=false
# Read whole first: grep -q leaving early would fail the pipe under pipefail.
locales=$(locale -a 2>/dev/null || true)
grep -qix 'ja_JP\.utf-\?8' <<<"$locales" || locale_missing=true
[ ${#missing[@]} -eq 0 ] && ! $locale_missing && exit 0

install_packages=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
make_locale="touch /etc/locale.gen; sed -i -E 's/^# *(ja_JP\\.UTF-8 UTF-8)/\\1/' /etc/locale.gen; \
grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen; locale-gen"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        {
            [ ${#missing[@]} -gt 0 ] && echo "Missing Debian packages: ${missing[*]}"
            $locale_missing && echo "Missing locale: ja_JP.UTF-8"
            echo "This needs root, and there is no sudo here. As root, run:"
            if [ ${#missing[@]} -gt 0 ]; then
                echo "    apt-get update"
                echo "    DEBIAN_FRONTEND=noninteractive ${install_packages[*]}"
            fi
            $locale_missing && echo "    $make_locale"
            echo "then run this command again."
        } >&2
        exit 1
    fi
    as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # Through env: sudo drops the caller's environment.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install_packages[@]}"
fi
if $locale_missing; then
    echo "Generating the ja_JP.UTF-8 locale"
    "${as_root[@]}" sh -c "$make_locale"
fi
