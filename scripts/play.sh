#!/usr/bin/env bash
# Installs what the game needs, builds it in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target quillmoor
exec build/release/quillmoor
