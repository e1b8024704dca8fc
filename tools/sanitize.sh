#!/usr/bin/env bash
# Runs Top Work's readers of outside input and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer. Developer tool; nothing here is part of the normal build or CI.
#
#   tools/sanitize.sh fuzz [RUNS] [HARNESS...]   libFuzzer harnesses (clang), RUNS each (1000000)
#                                                (FUZZ_TIMEOUT: seconds one input may take, 10;
#                                                raise it on a machine that is busy otherwise)
#   tools/sanitize.sh tests [all]                the core tests (or with "all" every test) built
#                                                with both sanitizers in build-asan
#
# Fuzzing starts from the fixtures in tests/data and keeps its corpus in build-fuzz/corpus; an
# input that crashes is written to build-fuzz/crashes. Run one harness at a time on a small
# machine: each uses one core.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# A sanitized debug build runs several times slower; the few tests that bound a time allow this.
export TOPWORK_TIMING_SLACK=${TOPWORK_TIMING_SLACK:-5}

fuzz() {
  local runs=${1:-1000000}
  shift || true
  local harnesses=("$@")
  [ ${#harnesses[@]} -eq 0 ] && harnesses=(fuzz_storetext fuzz_store fuzz_lists fuzz_backup)
  scripts/deps.sh
  install_missing clang-14 libclang-rt-14-dev
  local dir=build-fuzz
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S tools/fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
  nice cmake --build "$dir" --target "${harnesses[@]}"
  mkdir -p "$dir/crashes"
  for h in "${harnesses[@]}"; do
    local corpus="$dir/corpus/$h"
    mkdir -p "$corpus"
    # Seeds: every fixture of the tests, plus the harness's own few.
    cp -n tests/data/*.json "$corpus/" 2>/dev/null || true
    cp -n tools/fuzz/seeds/"$h"/* "$corpus/" 2>/dev/null || true
    echo "== $h: $runs runs"
    # The store harness writes files on every run; on a memory file system that costs no disk.
    local tmp=${TMPDIR:-/tmp}
    [ -d /dev/shm ] && tmp=/dev/shm
    TMPDIR=$tmp nice "$dir/$h" -runs="$runs" -max_len=${MAX_LEN:-1024} -timeout=${FUZZ_TIMEOUT:-10} -rss_limit_mb=4096 \
      -artifact_prefix="$dir/crashes/$h-" -print_final_stats=1 "$corpus" 2>&1 |
      grep -E "^(#[0-9]+.*DONE|Done|stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY|crash-|leak-|timeout-" || true
    # Slow inputs are only noted; an input that crashed, leaked, hung or ran out of memory fails.
    if ls "$dir/crashes/$h-"{crash,leak,timeout,oom}-* >/dev/null 2>&1; then
      echo "$h: inputs that failed are in $dir/crashes" >&2
      exit 1
    fi
  done
}

tests() {
  scripts/deps.sh
  local dir=build-asan
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOPWORK_BUILD_BENCH=OFF \
    "${launcher[@]}" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
  # Leaks of libraries outside the project (fontconfig, the GL stack) are not ours to fix.
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tools/lsan.supp:print_suppressions=0}
  if [ "${1:-}" = all ]; then
    nice cmake --build "$dir"
    # The interface tests, and the tests that start the whole program with its window, run with
    # leak checking off: what they leave at exit is the raster engine's and the scene graph's
    # caches inside Qt (images, paint engines, textures; indirect leaks only), whose stacks end in
    # Qt's own libraries, so a report there names nothing of ours. Memory errors and undefined
    # behaviour still stop them.
    local windowed='^(tst_qml_.*|tst_desktopprocess|tst_atspi|tst_smoke)$'
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 -E "$windowed")
    (cd "$dir" && ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" QT_QPA_PLATFORM=offscreen \
      ctest --output-on-failure -j2 -R "$windowed")
  else
    local names
    names=$(grep -ho 'topwork_add_test(\w*' tests/core/*.cmake | sed 's/topwork_add_test(//')
    # shellcheck disable=SC2086
    nice cmake --build "$dir" --target $names store_writer
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 -R "^($(echo $names | tr ' ' '|'))\$")
  fi
}

case "${1:-}" in
  fuzz) shift; fuzz "$@" ;;
  tests) shift; tests "$@" ;;
  *) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
