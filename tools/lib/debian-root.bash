# Minimal Debian roots for the project's own checks, made by mmdebstrap from
# the Debian archive that this machine's apt uses, and entered in private
# mount and PID namespaces. Sourced by the tools that need such a root;
# they run as root.
#   debian_root_make RELEASE ROOT LOG [PACKAGE...]   makes ROOT (minbase, with sudo, git, make,
#                                                    ca-certificates and the packages named;
#                                                    DEBIAN_ROOT_ARCHITECTURES=amd64,arm64 makes
#                                                    it of these architectures, the first native)
#   debian_root_enter ROOT COMMAND...                runs COMMAND in ROOT

# The Debian archive and its security archive, as this machine's apt has them.
debian_root_archive() {
    apt-get indextargets --format '$(REPO_URI) $(ORIGIN) $(SUITE)' 'Identifier: Packages' \
        | awk -v want="$1" '$2 == "Debian" && (want == "security") == ($3 ~ /-security$/) { print $1; exit }'
}

debian_root_make() {
    local release=$1 root=$2 log=$3; shift 3
    local mirror security proxy
    mirror=$(debian_root_archive main)
    security=$(debian_root_archive security)
    mirror=${mirror:-http://deb.debian.org/debian/}
    security=${security:-http://deb.debian.org/debian-security/}
    # A proxy that this machine's apt goes through serves the roots too.
    proxy=$(apt-config shell proxy Acquire::http::Proxy | sed -n "s/^proxy='\(.*\)'$/\1/p")
    local options=()
    [[ -z $proxy ]] || options+=(--aptopt="Acquire::http::Proxy \"$proxy\"")
    [[ -z ${DEBIAN_ROOT_ARCHITECTURES:-} ]] || options+=(--architectures="$DEBIAN_ROOT_ARCHITECTURES")
    local include=sudo,git,make,ca-certificates
    [[ $# -eq 0 ]] || include+=,$(IFS=,; echo "$*")
    mmdebstrap --quiet --variant=minbase --include="$include" "${options[@]}" "$release" "$root" \
        "deb $mirror $release main" "deb $mirror $release-updates main" \
        "deb $security $release-security main" >"$log" 2>&1 || return 1
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    debian_root_trust_local_authorities "$root" >>"$log" 2>&1
}

# The certificate authorities that this machine's administrator added are
# trusted in the root too, by the system and by npm, which takes its own
# list unless told: a network that the machine reaches through them (a
# proxy's own authority, say) reaches the root's npm as well.
debian_root_trust_local_authorities() {
    local root=$1
    compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null || return 0
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    chroot "$root" update-ca-certificates || return 1
    echo "cafile=/etc/ssl/certs/ca-certificates.crt" >>"$root/etc/npmrc"
}

# The command, chrooted into the root, in mount and PID namespaces of its
# own: /proc, /sys, /dev and /run are mounted there, and all of them, with
# every process the command left behind, go when it ends.
debian_root_enter() {
    local root=$1; shift
    unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" bash -c '
        root=$1; shift
        mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        exec chroot "$root" "$@"' _ "$root" "$@"
}
