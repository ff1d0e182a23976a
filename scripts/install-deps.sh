#!/usr/bin/env bash
# Installs the Debian packages that building and running Quarvo need, skipping
# those already present. "--test" adds what the tests need: the display and
# a window manager, the real clients that read our files back (LibreOffice Writer and Calc
# without a GUI, ezdxf, LibreCAD, Poppler's pdftotext). Any other argument
# names a further package list (one
# package a line, '#' comments) for an optional command, e.g.
# scripts/packages-sanitizers.txt.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache make
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libglu1-mesa-dev
  libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
  # "Arial", the font of the drawings and reports, is Liberation Sans
  # (same metrics) on every machine, whatever other fonts it has.
  fonts-liberation2 fontconfig
  libdxflib-dev libzip-dev libpng-dev
  # The program asks the window manager a dialog's frame over xcb, and the
  # window tests ask it to close a window.
  libxcb1-dev
  libgtest-dev libbenchmark-dev
  locales
  qt6-translations-l10n adwaita-icon-theme shared-mime-info
)

# Only the test command installs these.
TEST_PACKAGES=(
  xvfb xauth
  # The window manager the GUI tests run under, and xprop that tells it runs.
  openbox x11-utils
  # Keys and clicks through the X server, to the window it gives them to.
  xdotool
  python3-ezdxf poppler-utils
  libreoffice-writer-nogui libreoffice-calc-nogui
  librecad
  # clang's syntax check of every source (the sanitizer command builds with clang).
  clang
)

for a in "$@"; do
  if [[ "$a" == "--test" ]]; then
    PACKAGES+=("${TEST_PACKAGES[@]}")
  elif [[ -f "$a" ]]; then
    while read -r p _; do
      [[ -n "$p" && "$p" != \#* ]] && PACKAGES+=("$p")
    done < "$a"
  else
    echo "install-deps: unknown argument $a (--test or a package list file)" >&2
    exit 2
  fi
done

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "install-deps: run as root to install: ${missing[*]}" >&2; exit 1; }
  SUDO=sudo
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
