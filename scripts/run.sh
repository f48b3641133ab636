#!/usr/bin/env bash
# Starts the workstation. Until the shell exists this says what it cannot start yet.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -x build/default/app/pelva ]; then
  exec build/default/app/pelva "$@"
fi
echo "Работното място още не е изградено: налични са само библиотеките и техните тестове (make test)."
