# What ./run, ./test and .ci/run share. It moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { echo "korvan: $*" >&2; }

die() {
  say "$@"
  exit 1
}

# list_packages play|test
list_packages() {
  awk -v want="$1" '$1 == "[test]" { if (want != "test") exit; next } NF && $1 !~ /^#/ { print $1 }' packages.txt
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 "$@" >&2
}

# Without apt, the tools are looked for here and the libraries by CMake.
check_tools() {
  local tool missing=()
  for tool in ccache clang++-19 cmake ld.lld-19 ninja pkg-config; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  ((${#missing[@]} == 0)) ||
    die "only on Debian can what is missing be installed for you. This system lacks: ${missing[*]}." \
      "Install those, and its counterparts of the libraries in packages.txt."
}

# install_packages play|test
install_packages() {
  if ! command -v apt-get >/dev/null; then
    check_tools
    return
  fi

  local installed missing
  # What a package provides counts too: some builds of nodejs bring their own npm and conflict with Debian's.
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package},${Provides}\n' | sed -n 's/^installed //p' |
    tr ',' '\n' | awk 'NF { print $1 }')
  mapfile -t missing < <(list_packages "$1" | grep -vxF "$installed")
  ((${#missing[@]} > 0)) || return 0

  ((EUID == 0)) || command -v sudo >/dev/null ||
    die "packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
  say "installing ${missing[*]}"
  local install=(apt_get install -y --no-install-recommends "${missing[@]}")
  # The package lists of a fresh or long-idle machine are absent or stale.
  if apt-get install --simulate "${missing[@]}" &>/dev/null && "${install[@]}"; then return; fi
  apt_get update || say "the package lists could not all be updated"
  "${install[@]}" ||
    die "these Debian 12 packages could not be installed: ${missing[*]}"
}

# A compile can take a gigabyte, so memory limits the jobs as well as the cores. KORVAN_JOBS sets a lower limit,
# for a machine that does other work.
job_count() {
  if [[ ${KORVAN_JOBS:-} =~ ^[1-9][0-9]*$ ]]; then
    echo "$KORVAN_JOBS"
    return
  fi
  awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1e6); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
    /proc/meminfo
}

# Tests mostly wait on each other's processes, so they run by the core.
test_count() { echo "${KORVAN_JOBS:-$(nproc)}"; }

# build PRESET TARGETS [CMAKE_OPTION...]
build() {
  local preset=$1 targets=$2
  mkdir -p "build/$preset"
  (
    # Two players may start at once.
    flock 9
    cmake --preset "$preset" "${@:3}" >"build/$preset/configure.log" ||
      die "the build could not be configured; the message above says what is missing"
    # shellcheck disable=SC2086
    cmake --build --preset "$preset" --parallel "$(job_count)" --target $targets >&2 || die "the build failed"
  ) 9>"build/$preset/lock"
}

# build_and_test PRESET [CTEST_OPTION...]
build_and_test() {
  build "$1" all -DKORVAN_TESTS=ON
  # Online journeys run against real time, which a starved machine can miss: a test that fails runs once more, and
  # fails only if it fails again.
  ctest --preset "$1" --parallel "$(test_count)" --repeat until-pass:2 "${@:2}"
}
