# Fresh Debian roots, one per release, side by side, for the tools that try
# the project in them (tools/fresh-machine, tools/release-debs). Each root
# is made by debian-root.bash and has a normal user with sudo; its steps
# run as that user with a bare environment, each with a progress line and
# a log of its own. Sourced by tools that run as root.
#   fresh_roots_begin NAME            a folder for the roots, in $FRESH_MACHINE_DIR (default
#                                     /var/tmp); it and all the roots started go at exit
#                                     (KEEP_ROOTS=1 keeps it)
#   fresh_root_make RELEASE ROOT USER LOG [PACKAGE...]
#                                     a root with USER in it
#   fresh_root_as ROOT USER COMMAND   COMMAND, by bash, as USER in their home
#   fresh_step NAME WHAT COMMAND      in a function given to fresh_roots_each: COMMAND as
#                                     $user in $root, its output in $logs/$release.NAME.log;
#                                     counts a failure in $failures and shows its log's end
#   fresh_roots_each FUNCTION RELEASE...
#                                     FUNCTION RELEASE for each release at once, their lines
#                                     shown as they come; fails if any failed

source "$(dirname "${BASH_SOURCE[0]}")/debian-root.bash"

fresh_roots_begin() {
    fresh_roots_dir=$(mktemp -d "${FRESH_MACHINE_DIR:-/var/tmp}/$1.XXXXXX")
    fresh_roots_pids=()
    trap fresh_roots_stop EXIT
    trap 'exit 130' INT TERM
}

# Each root runs as a job of its own process group (set -m), so that
# stopping it reaches everything it started.
fresh_roots_stop() {
    for pid in "${fresh_roots_pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [[ ${KEEP_ROOTS:-0} == 1 ]] && { echo "roots kept in $fresh_roots_dir"; return; }
    # Nothing is mounted out here: every mount lived in a namespace that is gone.
    rm -rf --one-file-system "$fresh_roots_dir"
}

fresh_root_make() {
    local release=$1 root=$2 user=$3 log=$4; shift 4
    debian_root_make "$release" "$root" "$log" "$@" || return 1
    debian_root_enter "$root" bash -c '
        useradd --create-home --shell /bin/bash "$1"
        echo "$1 ALL=(ALL) NOPASSWD: ALL" >"/etc/sudoers.d/$1"
        chmod 440 "/etc/sudoers.d/$1"' _ "$user"
}

fresh_root_as() {
    local root=$1 user=$2
    debian_root_enter "$root" runuser -u "$user" -- env -i HOME="/home/$user" USER="$user" LOGNAME="$user" \
        PATH=/usr/local/bin:/usr/bin:/bin SHELL=/bin/bash bash -c 'cd ~ && '"$3"
}

# The caller's say, root, user, logs, release and failures serve here.
fresh_step() {
    local name=$1 what=$2 begun=$SECONDS status=0
    local log=$logs/$release.$name.log
    fresh_root_as "$root" "$user" "$3" >"$log" 2>&1 || status=$?
    say "$( [[ $status -eq 0 ]] && echo ok || echo FAILED ): $what ($((SECONDS - begun)) s)"
    [[ $status -eq 0 ]] || {
        failures=$((failures + 1))
        { "$(dirname "${BASH_SOURCE[0]}")/../failure-report" "$log" 30; echo "    (log: $log)"; } \
            | sed "s/^/[$release] /"
    }
    return 0
}

fresh_roots_each() {
    local each=$1; shift
    local releases=("$@") failed=0 pid
    set -m
    for release in "${releases[@]}"; do
        "$each" "$release" 2>&1 &
        fresh_roots_pids+=($!)
    done
    for pid in "${fresh_roots_pids[@]}"; do
        wait "$pid" || failed=$((failed + 1))
    done
    set +m
    fresh_roots_pids=()
    echo "$(( ${#releases[@]} - failed )) passed, $failed failed"
    [[ $failed -eq 0 ]]
}
