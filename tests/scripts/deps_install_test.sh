#!/usr/bin/env bash
# scripts/deps.sh installing missing packages as each kind of user: root, a user with sudo and no
# password, one who types a password at a terminal, one with no terminal, one sudo refuses, one
# without sudo. `id`, `sudo`, `dpkg-query` and `apt-get` are fakes on a PATH of their own (every
# package reads as missing); a terminal, where a case has one, is a real one made by `script`.
# Each case checks what was run, whether a password was asked for, and the one line of refusal.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quillaby-deps-test-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The fakes. FAKE_SUDO: none (no sudo at all), nopasswd, password (allowed with one), refused.
bin="$work/bin"
mkdir -p "$bin"
for tool in bash env grep cat true; do ln -s "$(type -P "$tool")" "$bin/$tool"; done
cat >"$bin/id" <<'FAKE'
#!/bin/bash
case "$1" in -u) echo "$FAKE_UID" ;; -nG) echo "$FAKE_GROUPS" ;; esac
FAKE
cat >"$bin/dpkg-query" <<'FAKE'
#!/bin/bash
exit 1
FAKE
cat >"$bin/apt-get" <<'FAKE'
#!/bin/bash
echo "apt-get $*" >>"$FAKE_LOG"
FAKE
cat >"$bin/sudo.fake" <<'FAKE'
#!/bin/bash
if [ "$1" = -n ]; then
  shift
  case "$FAKE_SUDO" in
    nopasswd) [ "$1" = -l ] && { echo "(ALL : ALL) NOPASSWD: ALL"; exit 0; }; exec "$@" ;;
    refused) [ "$1" = -l ] && echo "Sorry, user $USER may not run sudo on here." >&2 || echo "sudo: a password is required" >&2 ;;
    *) echo "sudo: a password is required" >&2 ;;
  esac
  exit 1
fi
if [ "$FAKE_SUDO" != nopasswd ]; then
  echo "password asked" >>"$FAKE_LOG"
  [ "$FAKE_SUDO" = refused ] && exit 1
fi
exec "$@"
FAKE
chmod +x "$bin"/*

# run_case LABEL UID GROUPS SUDO TERMINAL(yes|no) CODE LOGGED NOT_LOGGED MESSAGE
failures=0
run_case() {
  local label=$1 uid=$2 groups=$3 sudo=$4 terminal=$5 code=$6 logged=$7 unlogged=$8 message=$9
  local log="$work/$label.log" err="$work/$label.err"
  : >"$log"
  rm -f "$bin/sudo"
  [ "$sudo" != none ] && ln -s sudo.fake "$bin/sudo"
  local run="source '$repo/scripts/deps.sh'; quillaby_install_deps libexample-dev 2>'$err'"
  local got=0
  if [ "$terminal" = yes ]; then
    env -i PATH="$bin" FAKE_UID="$uid" FAKE_GROUPS="$groups" FAKE_SUDO="$sudo" FAKE_LOG="$log" USER=tester \
      "$(command -v script)" -qec "bash -c \"$run\"" /dev/null >/dev/null </dev/null || got=$?
  else
    env -i PATH="$bin" FAKE_UID="$uid" FAKE_GROUPS="$groups" FAKE_SUDO="$sudo" FAKE_LOG="$log" USER=tester \
      bash -c "$run" </dev/null >/dev/null || got=$?
  fi
  local problems=()
  [ "$got" = "$code" ] || problems+=("exit code $got, expected $code")
  [ -z "$logged" ] || grep -qF -- "$logged" "$log" || problems+=("did not run: $logged")
  [ -z "$unlogged" ] || ! grep -qF -- "$unlogged" "$log" || problems+=("ran: $unlogged")
  grep -qF -- "$message" "$err" || problems+=("standard error lacks: $message")
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAIL $label: ${problems[*]}"
    sed 's/^/  stderr: /' "$err"
    sed 's/^/  ran: /' "$log"
  else
    echo "ok   $label"
  fi
}

denied="quillaby: packages are missing and this user cannot install them"
asroot="; as root, run: apt-get install -y libexample-dev"
#        label                   uid  groups        sudo      tty  code ran                                 not run                  on standard error
run_case root                    0    "root"        none      no   0    "apt-get install -y -qq libexample-dev" "password asked"   "installing the missing packages: libexample-dev"
run_case no_sudo                 1000 "sudo"        none      yes  1    ""                                  "apt-get"                "$denied (sudo is not installed)$asroot"
run_case sudo_without_password   1000 "users"       nopasswd  no   0    "apt-get install -y -qq libexample-dev" "password asked"   "installing the missing packages"
run_case password_at_a_terminal  1000 "users sudo"  password  yes  0    "password asked"                    ""                       "installing the missing packages"
run_case password_no_terminal    1000 "users sudo"  password  no   1    ""                                  "password asked"         "$denied (sudo needs a password and there is no terminal to type it at)$asroot"
run_case not_in_a_sudo_group     1000 "users"       password  yes  1    ""                                  "password asked"         "$denied (this user is not allowed to use sudo)$asroot"
run_case sudo_says_no            1000 "users wheel" refused   yes  1    ""                                  "password asked"         "$denied (this user is not allowed to use sudo)$asroot"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
