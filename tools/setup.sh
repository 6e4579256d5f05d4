#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present. It says in
# one line what it installs: the package manager's own output goes to build/setup.log, named again
# should the install fail.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(g++ cmake ninja-build pkg-config ccache googletest libgtest-dev libgmock-dev libbenchmark-dev
          rapidjson-dev libcairo2-dev libpng-dev libjpeg-dev libcurl4-openssl-dev
          openjdk-17-jdk-headless fonts-dejavu-core
          libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
          clang libclang-rt-14-dev llvm)  # the JVM build's compiler; with the last two, the fuzz build's libFuzzer
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
mkdir -p build
log="$PWD/build/setup.log"
echo "setup: installing ${missing[*]} (details in $log)" >&2
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
if ! { $sudo_cmd apt-get update &&
       DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"; } \
     >"$log" 2>&1; then
  echo "setup: the install failed; the package manager's output is in $log" >&2
  exit 1
fi
