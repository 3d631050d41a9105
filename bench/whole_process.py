#!/usr/bin/env python3
"""Whole-process figures of the game window: start-up beside a minimal Qt Quick
window, idle CPU on the start screen, and peak memory after every screen.

Usage: whole_process.py BUILD_DIR [--runs N] [--idle-seconds S]
Every run is offscreen with the software Quick backend and a fresh data dir.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

STARTUP_GOAL_RATIO = 1.5
IDLE_GOAL_CPU_PER_WALL = 0.02
MEMORY_GOAL_MB = 150
IDLE_SETTLE_SECONDS = 5
FIRST_FRAME_LINE = "first frame"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def environment():
    env = dict(os.environ)
    env.update({"QT_QPA_PLATFORM": "offscreen", "QT_QUICK_BACKEND": "software"})
    return env


def game_command(build, data_dir, *options):
    return [os.path.join(build, "brackwyn"), "--data-dir", data_dir,
            "--services-dir", os.path.join(data_dir, "services"), *options]


def seconds_to_first_frame(command):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               env=environment(), text=True)
    # readline, not iteration: iterating a pipe reads ahead and would wait for the exit.
    while line := process.stdout.readline():
        if line.strip() == FIRST_FRAME_LINE:
            elapsed = time.perf_counter() - start
            process.wait()
            return elapsed
    process.wait()
    sys.exit(f"no first frame from {' '.join(command)} (exit {process.returncode})")


def startup(build, runs):
    minimal = os.path.join(build, "bench", "brackwyn_minimal_window")
    game_times, minimal_times = [], []
    # Interleaved, so both see the same machine load.
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as data_dir:
            game_times.append(seconds_to_first_frame(game_command(build, data_dir, "--first-frame")))
        minimal_times.append(seconds_to_first_frame([minimal]))
    game, floor = statistics.median(game_times), statistics.median(minimal_times)
    print(f"start-up to first frame, median of {runs}: game {game * 1000:.1f} ms, "
          f"minimal Qt Quick window {floor * 1000:.1f} ms, "
          f"ratio {game / floor:.2f} (goal <= {STARTUP_GOAL_RATIO})")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    user, system = int(fields[11]), int(fields[12])
    return (user + system) / CLOCK_TICKS


def idle(build, seconds, *player_options):
    """CPU of the whole process (music included) on the start screen while the
    energy clock refills a player who has just spent it all."""
    with tempfile.TemporaryDirectory() as data_dir:
        subprocess.run([os.path.join(build, "bench", "brackwyn_idle_player"), data_dir, *player_options], check=True)
        process = subprocess.Popen(game_command(build, data_dir), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, env=environment())
        time.sleep(IDLE_SETTLE_SECONDS)
        cpu_before, wall_before = cpu_seconds(process.pid), time.perf_counter()
        time.sleep(seconds)
        cpu_after, wall_after = cpu_seconds(process.pid), time.perf_counter()
        process.send_signal(signal.SIGTERM)
        process.wait()
    used = (cpu_after - cpu_before) / (wall_after - wall_before)
    sound = "sound off" if player_options else "sound on"
    print(f"idle on the start screen, energy refilling, {sound}, over {seconds:.0f} s: "
          f"{used:.4f} CPU s per wall s (goal <= {IDLE_GOAL_CPU_PER_WALL})")


def peak_memory(build):
    with tempfile.TemporaryDirectory() as data_dir:
        process = subprocess.Popen(game_command(build, data_dir, "--accept-terms", "--visit-screens"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment())
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"--visit-screens failed (exit {process.returncode})")
    print(f"peak resident memory after every screen: {usage.ru_maxrss / 1024:.1f} MB (goal <= {MEMORY_GOAL_MB})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--idle-seconds", type=float, default=60)
    args = parser.parse_args()
    print(f"machine: {os.cpu_count()} cores")
    startup(args.build, args.runs)
    peak_memory(args.build)
    idle(args.build, args.idle_seconds)
    idle(args.build, args.idle_seconds, "--sound-off")


if __name__ == "__main__":
    main()
