#!/bin/sh
# Whole-process figures of the parser, on one core:
#   first parse  wall time of `karvex-dev parse` on one block in a fresh
#                process, and the same above a `karvex-dev msg` process
#   steady       median and slowest microseconds per block of
#                `parse --jsonl` (the tool's own clock, first block left out)
#   peak memory  of `parse --jsonl` over 1,000 blocks, and of one block
#   one-line     whole-process wall and CPU time (median of RUNS) of one
#                `parse --jsonl` over 1,000 one-line addresses: the address
#                lines of the blocks of ONELINE joined by ", ", made in a
#                temporary folder at run time
# Usage: bench/process-figures.sh KARVEX_DEV [CORE] [RUNS] [BLOCKS.jsonl] [ONELINE.jsonl...]
# BLOCKS defaults to the regression corpus, repeated to 1,000 blocks;
# ONELINE to /work/shared/corpus/dev.jsonl and dev2.jsonl.
set -eu
tool=$1
core=${2:-0}
runs=${3:-7}
here=$(cd "$(dirname "$0")" && pwd)
blocks=${4:-$here/../tests/corpus/regression.jsonl}
[ $# -gt 4 ] && shift 4 || set -- /work/shared/corpus/dev.jsonl /work/shared/corpus/dev2.jsonl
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

# One-line addresses: from each block the lines that hold its expected
# street, ZIP code or city, in the order of the text, joined by ", ".
python3 - "$work/oneline.jsonl" "$@" <<'PY'
import json, sys
out, sources = sys.argv[1], sys.argv[2:]
lines = []
for source in sources:
    for row in open(source, encoding="utf-8"):
        block = json.loads(row)
        expect = block.get("expect", {})
        wanted = [v for k in ("AddressVO_street1", "AddressVO_Zip", "AddressVO_City")
                  for v in ([expect[k]] if isinstance(expect.get(k), str) else expect.get(k, []))]
        picked = []
        for line in block["text"].splitlines():
            line = line.lstrip("> ").strip()
            if line and any(w and w in line for w in wanted) and line not in picked:
                picked.append(line)
        if picked:
            lines.append(", ".join(picked))
with open(out, "w", encoding="utf-8") as f:
    for i in range(1000):
        f.write(json.dumps({"id": "one-%04d" % i, "text": lines[i % len(lines)]}, ensure_ascii=False) + "\n")
PY
i=0
: > "$work/onewall"; : > "$work/onecpu"
while [ $i -lt "$runs" ]; do
    /usr/bin/time -f '%e %U %S' -o "$work/onetime" taskset -c "$core" "$tool" parse --jsonl \
        < "$work/oneline.jsonl" > /dev/null
    read -r wall user sys < "$work/onetime"
    echo "$wall" >> "$work/onewall"
    echo "$user $sys" | awk '{ printf "%.2f\n", $1 + $2 }' >> "$work/onecpu"
    i=$((i + 1))
done
echo "1,000 one-line addresses: $(median < "$work/onewall") s wall, $(median < "$work/onecpu") s CPU (user + system), median of $runs"
