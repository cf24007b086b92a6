# Sourced by tools/run.sh and tools/test.sh: makes sure the Debian packages the build
# needs are installed, configures a preset and builds it.

DEEPSHAFT_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev libspdlog-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)

deepshaft_install_packages() {
  local missing=()
  local p
  for p in "${DEEPSHAFT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" || exit 1
  else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# deepshaft_build PRESET [TARGET...]
deepshaft_build() {
  local preset="$1"
  shift
  local werror=()
  [ "${CI:-}" = "true" ] && werror=(-DDEEPSHAFT_WERROR=ON)
  cmake --preset "$preset" "${werror[@]}" >/dev/null || exit 1
  if [ $# -gt 0 ]; then
    local targets=()
    local t
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build --preset "$preset" -j"${DEEPSHAFT_JOBS:-$(nproc)}" "${targets[@]}" || exit 1
  else
    cmake --build --preset "$preset" -j"${DEEPSHAFT_JOBS:-$(nproc)}" || exit 1
  fi
}
