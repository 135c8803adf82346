# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh, test.sh, bench.sh and the scripts in scripts/: the Debian
# packages each of them needs, installed when missing, and the build. Every
# dependency is named here once. Sourced, not run.
#
# The names are the same on Debian 12 and Debian 13. Where a name is only one
# that another package provides (libqt6opengl6-dev is qt6-base-dev's on
# Debian 13), apt installs the provider and the check below counts it.

# What building and running the program needs (a minimal Debian has none of it).
# The scripts build with Ninja (ninja-build): a build with nothing to do takes
# it a fraction of a second, where make spends seconds walking every target;
# make serves a plain `cmake -B build && cmake --build build`. Qt's
# translation tools build the translations into the program: lrelease and
# lupdate (qt6-l10n-tools) and their CMake package (qt6-tools-dev).
PACOTES_PROGRAMA=(cmake make ninja-build g++ qt6-base-dev libqt6opengl6-dev libglu1-mesa-dev
    qt6-tools-dev qt6-l10n-tools)
# What building the browser edition (web/) needs: Debian's emscripten, which
# runs on node (nodejs); the tests build the core with it too and run its
# tables under node against the native build's answers (nucleo_node). A
# machine whose node came from elsewhere already counts: its package provides
# the names nodejs and npm.
PACOTES_WEB=(emscripten nodejs)
# What building the Debian package needs on top: CPack finds its dependencies
# with dpkg-shlibdeps, which reads the binary with file; the manual page is
# made with scdoc, the copyright file from reuse's reading of the licence data
# and the changelog from CHANGELOG.md, both by python3 scripts (pacote/); the
# package installs the browser edition too, which emscripten builds, on node.
PACOTES_PACOTE=(dpkg-dev file scdoc reuse python3 "${PACOTES_WEB[@]}")
# A virtual X server, for everything that opens a window without a desktop.
PACOTES_TELA=(xvfb xauth)
# What the tests need on top: the virtual X server, the desktop-file and
# AppStream validators, man to render the manual page, lintian for the
# package, for the package's clean-machine check debootstrap, git for the
# copyright file's test in a work tree (an exported tree has no git), and the
# xcb headers of the window photographer (tools/confere-janela; the OpenGL
# headers bring them already, named here for the tools that need them).
PACOTES_TESTES=("${PACOTES_TELA[@]}" desktop-file-utils appstream man-db "${PACOTES_PACOTE[@]}" lintian debootstrap
    git libxcb1-dev)
# What the browser edition's tests need on top: Debian's Chromium, headless, and npm, which
# installs the pinned browser-automation package (tests/web/package-lock.json).
PACOTES_TESTES_WEB=(chromium npm)
# What the benchmark needs on top: callgrind, to count a frame's instructions,
# and its header, which the benchmark's programs are built with. test.sh builds
# them too and runs the benchmark's smoke run.
PACOTES_BANCADA=(valgrind)
# What the sanitizer build and the fuzzers need: clang, its sanitizer and
# libFuzzer runtimes (only recommended by clang, so named here), and LLVM's
# symbolizer, which puts file and line into the sanitizers' reports.
PACOTES_SANITIZADORES=(clang libclang-rt-dev llvm)
# What the test over the desktop's accessibility bus needs: the session bus,
# the AT-SPI bus and registry, pyatspi for its client, and xdotool for keys.
PACOTES_ACESSIBILIDADE=(at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11 xdotool)
# What listening to the program with the Orca screen reader takes on top: the
# test tst_orca and, by hand, tests/atspi/ouve_orca.py.
PACOTES_ORCA=(orca speech-dispatcher espeak-ng)

# instala_pacotes_da_suite: everything the whole test suite builds and runs
# with (test.sh, and the fault injection, which runs parts of it).
instala_pacotes_da_suite() {
    instala_pacotes "${PACOTES_PROGRAMA[@]}" "${PACOTES_TESTES[@]}" "${PACOTES_BANCADA[@]}" \
        "${PACOTES_SANITIZADORES[@]}" "${PACOTES_ACESSIBILIDADE[@]}" "${PACOTES_ORCA[@]}" \
        "${PACOTES_WEB[@]}" "${PACOTES_TESTES_WEB[@]}"
}

PASTA_BUILD=${PASTA_BUILD:-build}
PASTA_SANITIZADORES=${PASTA_SANITIZADORES:-build-sanitizadores}

# pacotes_presentes: every package name that is installed, and every name an
# installed package provides, one per line.
pacotes_presentes() {
    dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
        awk -F'|' '$1 ~ /^ii/ {
            print $2
            n = split($3, nomes, /, */)
            for (i = 1; i <= n; i++) { sub(/ .*/, "", nomes[i]); if (nomes[i] != "") print nomes[i] }
        }'
}

# instala_pacotes <package>...: installs those not yet installed, as root or through sudo.
instala_pacotes() {
    local faltam=() pacote presentes
    presentes=$(pacotes_presentes)
    for pacote in "$@"; do
        grep -qxF -- "$pacote" <<<"$presentes" || faltam+=("$pacote")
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

# configurada <folder>: whether CMake has made a build system there (a
# configure that failed leaves a cache and no build system).
configurada() {
    [ -f "$1/CMakeCache.txt" ] && { [ -f "$1/build.ninja" ] || [ -f "$1/Makefile" ]; }
}

# configura [target...]: configures the build folder the first time (with
# Ninja), and again when a part these targets need (every part when none is
# named) was left out by the last configure for want of its tools, which the
# script has installed since (see "What only some parts need" in
# CMakeLists.txt; the cache lists those parts' targets).
configura() {
    if ! configurada "$PASTA_BUILD"; then
        local gerador=()
        [ -f "$PASTA_BUILD/CMakeCache.txt" ] || gerador=(-G "${CMAKE_GENERATOR:-Ninja}")
        cmake -S . -B "$PASTA_BUILD" "${gerador[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        return
    fi
    local deixadas alvo precisa=$(($# == 0))
    deixadas=$(sed -n 's/^REMOCAO_PARTES_DEIXADAS:INTERNAL=//p' "$PASTA_BUILD/CMakeCache.txt" | tr ';' ' ')
    [ -n "$deixadas" ] || return 0
    for alvo in "$@"; do
        [[ " $deixadas " == *" $alvo "* ]] && precisa=1
    done
    if [ "$precisa" = 1 ]; then
        echo "Configuring $PASTA_BUILD again: it was configured without some parts ($deixadas)."
        cmake -S . -B "$PASTA_BUILD"
    fi
}

# compila [target...]: configures the build folder when needed (above), then
# builds the targets named (everything when none is).
compila() {
    configura "$@"
    local alvos=()
    [ $# -gt 0 ] && alvos=(--target "$@")
    cmake --build "$PASTA_BUILD" --parallel "$(nproc)" "${alvos[@]}"
}

# compila_sanitizadores [target...]: the sanitizer build (clang, ASan + UBSan +
# LSan, and the fuzzers), configured once from the "sanitizadores" preset.
compila_sanitizadores() {
    if ! configurada "$PASTA_SANITIZADORES"; then
        local gerador=()
        [ -f "$PASTA_SANITIZADORES/CMakeCache.txt" ] || gerador=(-G "${CMAKE_GENERATOR:-Ninja}")
        cmake --preset sanitizadores -B "$PASTA_SANITIZADORES" "${gerador[@]}"
    fi
    local alvos=()
    [ $# -gt 0 ] && alvos=(--target "$@")
    cmake --build "$PASTA_SANITIZADORES" --parallel "$(nproc)" "${alvos[@]}"
}

# em_tela_virtual <command...>: runs the command with DISPLAY set to a virtual
# X server of its own. The server picks the first display number that is free
# (-displayfd), which also holds where lock files cannot tell (another server
# of the same network seen from inside a chroot); it does not reset when its
# last client leaves (-noreset), so the next program (the next test) never
# finds it in the middle of a reset; it is stopped afterwards.
em_tela_virtual() {
    local pasta xvfb status=0
    pasta=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$pasta/display" 2>"$pasta/xvfb.log" &
    xvfb=$!
    local espera=0
    until [ -s "$pasta/display" ]; do
        if ! kill -0 "$xvfb" 2>/dev/null || [ $espera -gt 300 ]; then
            echo "The virtual X server (Xvfb) did not start:" >&2
            cat "$pasta/xvfb.log" >&2
            kill "$xvfb" 2>/dev/null || true
            rm -rf "$pasta"
            return 1
        fi
        sleep 0.1
        espera=$((espera + 1))
    done
    DISPLAY=:$(head -n1 "$pasta/display") "$@" || status=$?
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$pasta"
    return $status
}
