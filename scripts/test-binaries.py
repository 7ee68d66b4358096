#!/usr/bin/env python3
"""Runs every test executable whole, in shuffled order, next to ctest.

ctest starts one process per test, which hides tests that lean on state an
earlier test of the same process left behind (installed services, tables,
remembered dialog nodes). This pass starts each executable once with all its
tests shuffled, several executables at a time.

Run as root (as CI does), it also runs the tests that file permissions only
bind for ordinary users as uid/gid 65534, so they run instead of skipping.

Usage: scripts/test-binaries.py [build-dir] [--jobs N] [--seed N] [--repeat N]
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

# Tests that skip for root because root ignores file permissions:
# (executable below the build folder, gtest filter).
UNPRIVILEGED_TESTS = [
    ("tests/util/util_storage_test", "PreferenceFaultsTest.FileThatCannotBeMovedAsideIsNeverOverwritten"),
    ("tests/addressparser/export/export_tests", "ExportLogWriterTest.ReadOnlyFileIsLeftAlone"),
]
NOBODY = 65534
TIMEOUT_S = 900


def test_executables(build):
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                             capture_output=True, text=True).stdout
    executables = {}
    for test in json.loads(listing)["tests"]:
        command = test.get("command") or []
        # Only GoogleTest executables: the fuzz replay takes its seeds as arguments.
        if not any(arg.startswith("--gtest_filter=") for arg in command[1:]):
            continue
        env = {}
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                for entry in prop["value"]:
                    key, _, value = entry.partition("=")
                    env[key] = value
        # One run per executable and environment (the layout tests run once per language).
        executables.setdefault((command[0], tuple(sorted(env.items()))), env)
    return executables


def run_whole(executable, extra_env, seed, repeat):
    env = dict(os.environ)
    env.update(extra_env)
    args = [executable, "--gtest_shuffle", "--gtest_random_seed=%d" % seed, "--gtest_repeat=%d" % repeat,
            "--gtest_brief=1"]
    try:
        done = subprocess.run(args, cwd=os.path.dirname(executable), env=env, capture_output=True,
                              text=True, errors="replace", timeout=TIMEOUT_S)
        return done.returncode, done.stdout + done.stderr
    except subprocess.TimeoutExpired as expired:
        return -1, "timed out after %d s\n%s" % (TIMEOUT_S, expired.stdout or "")


def run_unprivileged(build):
    """The permission tests as an ordinary user; False when one fails."""
    if os.geteuid() != 0:
        return True
    setpriv = shutil.which("setpriv")
    if not setpriv:
        print("setpriv is missing: the permission tests stay skipped", file=sys.stderr)
        return False
    ok = True
    for relative, pattern in UNPRIVILEGED_TESTS:
        home = tempfile.mkdtemp(prefix="karvex-nobody-")
        try:
            # A copy the user can reach; the build folder may be closed to it.
            copy = os.path.join(home, os.path.basename(relative))
            shutil.copy2(os.path.join(build, relative), copy)
            for root, dirs, files in os.walk(home):
                for name in dirs + files + ["."]:
                    os.chown(os.path.join(root, name), NOBODY, NOBODY)
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "TMPDIR": home,
                   "QT_QPA_PLATFORM": "offscreen", "LANG": "C.UTF-8"}
            args = [setpriv, "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups", copy,
                    "--gtest_filter=" + pattern]
            done = subprocess.run(args, cwd=home, env=env, capture_output=True, text=True, errors="replace",
                                  timeout=TIMEOUT_S)
            output = done.stdout + done.stderr
            # A skip here means the run did not drop its rights: that is a failure too.
            if done.returncode != 0 or "[  PASSED  ] 1 test" not in output or "SKIPPED" in output:
                ok = False
                print("FAILED as uid %d: %s\n%s" % (NOBODY, pattern, output))
            else:
                print("passed as uid %d: %s" % (NOBODY, pattern))
        finally:
            shutil.rmtree(home, ignore_errors=True)
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--seed", type=int, default=random.randint(1, 99999))
    parser.add_argument("--repeat", type=int, default=1, help="runs of each executable's tests in one process")
    options = parser.parse_args()
    build = os.path.abspath(options.build)

    executables = test_executables(build)
    print("%d test executables, whole and shuffled (seed %d)" % (len(executables), options.seed))
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        runs = {pool.submit(run_whole, key[0], env, options.seed, options.repeat): key for key, env in executables.items()}
        for run in concurrent.futures.as_completed(runs):
            exe, env = runs[run]
            code, output = run.result()
            name = os.path.relpath(exe, build) + "".join(" %s=%s" % pair for pair in env)
            if code == 0:
                print("passed: " + name)
            else:
                failed.append(name)
                print("FAILED: %s (exit %d)\n%s" % (name, code, output))
    unprivileged_ok = run_unprivileged(build)
    if failed:
        print("whole-executable runs failed (seed %d): %s" % (options.seed, ", ".join(sorted(failed))))
    return 0 if not failed and unprivileged_ok else 1


if __name__ == "__main__":
    sys.exit(main())
