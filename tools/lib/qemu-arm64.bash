# arm64 programs run on this amd64 machine through the kernel's binfmt_misc,
# by Debian 13's qemu-user: Debian 12's qemu 7.2 refuses the clone flags of
# Qt 6.4's QProcess, and Debian 13's static binary runs on Debian 12 too.
# It is taken once from a Debian 13 root that mmdebstrap makes, kept in the
# cache (TUMBLEX_CACHE, default ~/.cache/tumblex), and registered under
# the name the qemu packages use, qemu-aarch64, with the F flag: the kernel
# keeps it open, so that it also runs the programs of chroots, and
# mmdebstrap, which looks for that name, makes arm64 roots with it. With
# the C flag (and O, which C needs), a program runs with its own file's
# set-user-ID, as sudo in an arm64 root must. The registration stays until
# the machine restarts, as the packages' would. Another qemu-aarch64
# registered already (the qemu-user-static package's) is refused: it may be
# Debian 12's. Sourced after debian-root.bash, by tools that run as root.
#   qemu_arm64_register LOG      (the log of the Debian 13 root, when one is made)

qemu_arm64_register() {
    local log=$1
    local cache=${TUMBLEX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tumblex}
    local binfmt=/proc/sys/fs/binfmt_misc
    local qemu=$cache/qemu-aarch64-trixie
    [[ -e $binfmt/register ]] || mount -t binfmt_misc binfmt_misc "$binfmt" || return 1
    mkdir -p "$cache"
    (
        flock 9
        if [[ ! -x $qemu/qemu-aarch64 ]]; then
            rm -rf --one-file-system "$qemu.root" "$qemu.new"
            debian_root_make trixie "$qemu.root" "$log" qemu-user-static || exit 1
            mkdir "$qemu.new"
            cp "$qemu.root/usr/bin/qemu-aarch64" "$qemu.root/usr/lib/binfmt.d/qemu-aarch64.conf" "$qemu.new/" || exit 1
            rm -rf --one-file-system "$qemu.root"
            mv "$qemu.new" "$qemu"
        fi
        local entry=$binfmt/qemu-aarch64 flags=OCF registered=""
        [[ ! -e $entry ]] || registered=$(sed -n 's/^interpreter //p' "$entry")
        # Another cache's copy of the same binary is as good as ours.
        if [[ -n $registered ]] && ! cmp -s "$registered" "$qemu/qemu-aarch64"; then
            echo "binfmt_misc's qemu-aarch64 is another qemu's ($registered):" \
                "echo -1 >$entry removes it, and the next run registers Debian 13's" >&2
            exit 1
        fi
        # Ours, registered with other flags: made anew.
        if [[ -e $entry ]] && ! grep -qx "flags: $flags" "$entry"; then
            echo -1 >"$entry" || exit 1
        fi
        if [[ ! -e $entry ]]; then
            # The package's own magic and mask of arm64 ELF files.
            IFS=: read -r _ _ type offset magic mask _ <"$qemu/qemu-aarch64.conf"
            echo ":qemu-aarch64:$type:$offset:$magic:$mask:$qemu/qemu-aarch64:$flags" >"$binfmt/register" || exit 1
        fi
    ) 9>"$cache/qemu-aarch64.lock"
}
