# Shared by the package tests. Each script gets the project's version and the folder the
# packages are built into (dist/); failures are counted and reported at the end.
set -uo pipefail

version=$1
dist=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
