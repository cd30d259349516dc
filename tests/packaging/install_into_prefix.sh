#!/usr/bin/env bash
# install_into_prefix.sh BUILD_DIR PREFIX: cmake --install of the build into
# an empty PREFIX, then a check of what it holds.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/installation.sh"

rm -rf "$2"
cmake --install "$1" --prefix "$2" >/dev/null
check_installation "$2"
echo "installed into $2"
