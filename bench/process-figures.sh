#!/bin/sh
# Whole-process figures of the parser, on one core:
#   first parse  wall time of `karvex-dev parse` on one block in a fresh
#                process, and the same above a `karvex-dev msg` process
#   steady       median and slowest microseconds per block of
#                `parse --jsonl` (the tool's own clock, first block left out)
#   peak memory  of `parse --jsonl` over 1,000 blocks, and of one block
# Usage: bench/process-figures.sh KARVEX_DEV [CORE] [RUNS] [BLOCKS.jsonl]
# BLOCKS defaults to the regression corpus, repeated to 1,000 blocks.
set -eu
tool=$1
core=${2:-0}
runs=${3:-7}
here=$(cd "$(dirname "$0")" && pwd)
blocks=${4:-$here/../tests/corpus/regression.jsonl}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

i=0
: > "$work/1000.jsonl"
while [ "$(wc -l < "$work/1000.jsonl")" -lt 1000 ]; do
    cat "$blocks" >> "$work/1000.jsonl"
done
head -n 1000 "$work/1000.jsonl" > "$work/blocks.jsonl"
printf 'Anna Berg\nBerg Consulting GmbH\nHauptstr. 5\n10115 Berlin\nTel. 030 1234567\nanna@berg-consulting.de\n' \
    > "$work/one.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
wall_ms() { # command... -> wall milliseconds of one run
    s=$(date +%s%N); "$@" > /dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 ))
}

while [ $i -lt "$runs" ]; do
    wall_ms taskset -c "$core" "$tool" msg AppName >> "$work/msg"
    wall_ms sh -c "taskset -c $core '$tool' parse < '$work/one.txt'" >> "$work/first"
    i=$((i + 1))
done
msg=$(median < "$work/msg")
first=$(median < "$work/first")
echo "first parse: ${first} ms wall (msg ${msg} ms; ${first}-${msg} = $((first - msg)) ms above), median of $runs"

/usr/bin/time -f '%M' -o "$work/peak1" taskset -c "$core" "$tool" parse < "$work/one.txt" > /dev/null
/usr/bin/time -f '%M %U %S %e' -o "$work/peak" taskset -c "$core" "$tool" parse --jsonl < "$work/blocks.jsonl" \
    > "$work/out.jsonl"
read -r kb user sys wall < "$work/peak"
echo "peak memory: $((kb / 1024)) MB over 1,000 blocks, $(( $(cat "$work/peak1") / 1024 )) MB for one block"
echo "1,000 blocks: ${wall} s wall, ${user} s user + ${sys} s system"
tail -n +2 "$work/out.jsonl" | sed -n 's/.*"micros":\([0-9]*\).*/\1/p' > "$work/micros"
echo "steady: median $(median < "$work/micros") us per block, slowest $(sort -n "$work/micros" | tail -1) us"
