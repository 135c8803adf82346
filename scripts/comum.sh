# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs the Debian packages that are missing,
# configures the build once and builds. Sourced, not run.

# What building and running the program needs (a minimal Debian 12 has none of it).
PACOTES_PROGRAMA=(cmake make g++ qt6-base-dev libqt6opengl6-dev libglu1-mesa-dev)
# What building the Debian package needs on top: CPack finds its dependencies
# with dpkg-shlibdeps, which reads the binary with file.
PACOTES_PACOTE=(dpkg-dev file)
# What the tests need on top: a virtual X server, the desktop-file and AppStream
# validators, and for the package's clean-machine check debootstrap.
PACOTES_TESTES=(xvfb xauth desktop-file-utils appstream "${PACOTES_PACOTE[@]}" debootstrap)
# What the benchmark needs on top: callgrind, to count a frame's instructions.
PACOTES_BANCADA=(valgrind)
# What the sanitizer build and the fuzzers need: clang, its sanitizer and
# libFuzzer runtimes (only recommended by clang, so named here), and LLVM's
# symbolizer, which puts file and line into the sanitizers' reports.
PACOTES_SANITIZADORES=(clang libclang-rt-14-dev llvm-14)
# The accessibility stack a screen reader user's desktop has (session bus, AT-SPI bus and registry, pyatspi, xdotool for keys), and Orca with its speech for the by-hand check.
PACOTES_ACESSIBILIDADE=(at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11 xdotool orca speech-dispatcher espeak-ng)

PASTA_BUILD=${PASTA_BUILD:-build}
PASTA_SANITIZADORES=${PASTA_SANITIZADORES:-build-sanitizadores}

# instala_pacotes <package>...: installs those not yet installed, as root or through sudo.
instala_pacotes() {
    local faltam=() pacote
    for pacote in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'install ok installed'; then
            faltam+=("$pacote")
        fi
    done
    [ ${#faltam[@]} -eq 0 ] && return 0

    local como=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            como=(sudo)
        else
            echo "These Debian packages are missing: ${faltam[*]}" >&2
            echo "Neither root nor sudo is available here. Ask an administrator to run:" >&2
            echo "  apt-get install --no-install-recommends ${faltam[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing the missing Debian packages: ${faltam[*]}"
    if ! { "${como[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq &&
           "${como[@]}" env DEBIAN_FRONTEND=noninteractive \
               apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${faltam[@]}"; }; then
        echo "Could not install: ${faltam[*]}" >&2
        echo "Install them by hand with: apt-get install --no-install-recommends ${faltam[*]}" >&2
        exit 1
    fi
}

# compila [target...]: configures the build folder the first time, then builds.
compila() {
    if [ ! -f "$PASTA_BUILD/CMakeCache.txt" ]; then
        cmake -S . -B "$PASTA_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    local alvos=()
    [ $# -gt 0 ] && alvos=(--target "$@")
    cmake --build "$PASTA_BUILD" --parallel "$(nproc)" "${alvos[@]}"
}

# compila_sanitizadores [target...]: the sanitizer build (clang, ASan + UBSan +
# LSan, and the fuzzers), configured once from the "sanitizadores" preset.
compila_sanitizadores() {
    if [ ! -f "$PASTA_SANITIZADORES/CMakeCache.txt" ]; then
        cmake --preset sanitizadores -B "$PASTA_SANITIZADORES"
    fi
    local alvos=()
    [ $# -gt 0 ] && alvos=(--target "$@")
    cmake --build "$PASTA_SANITIZADORES" --parallel "$(nproc)" "${alvos[@]}"
}
