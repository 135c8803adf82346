# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh Debian roots for the checks that play a new machine: made with
# debootstrap (minimal variant), with apt pointed at the release, its updates
# and its security fixes, and mounted for chroot inside a mount namespace of
# the caller's own. Shared by maquina-limpa.sh and maquina-nova.sh. Sourced,
# not run.

ESPELHO_DEBIAN=${ESPELHO_DEBIAN:-http://deb.debian.org/debian}
ESPELHO_SEGURANCA=${ESPELHO_SEGURANCA:-http://deb.debian.org/debian-security}

# lancamento_do_sistema: this machine's Debian release, by its code name
# (bookworm, trixie, ...); empty where /etc/os-release names none.
lancamento_do_sistema() {
    (. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
}

# nome_do_lancamento <code name>: how people call it, for messages.
nome_do_lancamento() {
    case $1 in
        bookworm) echo "Debian 12 (bookworm)" ;;
        trixie) echo "Debian 13 (trixie)" ;;
        *) echo "Debian $1" ;;
    esac
}

# cria_raiz <release> <folder> <log>: a fresh minimal root of that release.
cria_raiz() {
    local lancamento=$1 raiz=$2 registro=$3
    if ! debootstrap --variant=minbase "$lancamento" "$raiz" "$ESPELHO_DEBIAN" >"$registro" 2>&1; then
        tail -n 30 "$registro"
        echo "FAIL: debootstrap could not make a $(nome_do_lancamento "$lancamento") root from $ESPELHO_DEBIAN."
        return 1
    fi
    cat >"$raiz/etc/apt/sources.list" <<EOF
deb $ESPELHO_DEBIAN $lancamento main
deb $ESPELHO_DEBIAN $lancamento-updates main
deb $ESPELHO_SEGURANCA $lancamento-security main
EOF
    # Certificate authorities this machine trusts beyond Debian's own (added
    # locally, as behind a proxy that inspects TLS) are trusted in the root
    # too, once its ca-certificates is installed: npm reaches its registry over
    # TLS (apt's mirror is plain HTTP and needs none of this).
    if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
        mkdir -p "$raiz/usr/local/share/ca-certificates"
        cp /usr/local/share/ca-certificates/*.crt "$raiz/usr/local/share/ca-certificates/"
    fi
}

# monta_raiz <folder>: proc, sysfs and /dev for the programs run in the root,
# and the name servers for its apt. Only file systems of their own are
# mounted, which `rm --one-file-system` never enters; an X server is reached
# through its abstract socket, which needs no mount.
monta_raiz() {
    local raiz=$1
    mount -t proc proc "$raiz/proc"
    mount -t sysfs sysfs "$raiz/sys"
    mount --rbind /dev "$raiz/dev"
    cp /etc/resolv.conf "$raiz/etc/resolv.conf"
}

# desmonta_raiz <folder>: undoes monta_raiz, for systems where the mount
# namespace cannot be kept private (inside a chroot, whose / is no mount point).
desmonta_raiz() {
    local raiz=$1
    [ -n "$raiz" ] && [ "$raiz" != / ] || return 0
    umount -R -l "$raiz/dev" "$raiz/sys" "$raiz/proc" 2>/dev/null || true
}

# em_namespace_proprio <command...>: runs the command in a mount namespace of
# its own (private where the system allows), so the root's mounts vanish with it.
em_namespace_proprio() {
    local propagacao=private
    unshare --mount --propagation private true 2>/dev/null || propagacao=unchanged
    unshare --mount --propagation "$propagacao" "$@"
}

# espera_programa <pid> <program path> <seconds> <log>: waits until the process
# <pid> has become the program (a script that ends by exec'ing it) or has
# ended; the log's tail is shown when it ends first.
espera_programa() {
    local pid=$1 programa=$2 segundos=$3 registro=$4 inicio=$SECONDS
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$programa" ]; then
            return 0
        fi
        if [ $((SECONDS - inicio)) -gt "$segundos" ]; then
            tail -n 60 "$registro"
            echo "FAIL: after $segundos s the program $programa had not started."
            return 1
        fi
        sleep 0.5
    done
    tail -n 60 "$registro"
    echo "FAIL: it ended before the program started."
    return 1
}
