#!/usr/bin/env bash
# Installs what the by-hand timing scripts in bench/ need beyond the build: hyperfine (times
# whole processes) and gnuplot-nox (the program the renderer is compared with). Not part of
# run.sh or test.sh.
set -euo pipefail
packages=(hyperfine gnuplot-nox)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
