#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
set -euo pipefail
cd "$(dirname "$0")"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q $(cat packages.txt)
