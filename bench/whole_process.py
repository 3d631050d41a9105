#!/usr/bin/env python3
"""Whole-process figures of the game window, each printed beside its floor from the same run.

  start-up     first frame of the game beside a minimal Qt Quick window, paired runs, pinned to one core
  idle         CPU on three screens while energy refills, side by side with a bare window that has the
               same full-window background and ticks one label four times a second, without and with the
               game's music playing, in rounds (each ratio the median of the rounds' ratios); and truly idle
               (energy full, sound off)
  autoplay     CPU of the scripted player (auto-fights, shop, equipment, blacksmith, ruins), its frames in
               each second (average and busiest second; again with OpenGL forced in a visible window) and its
               disk syncs per second (with strace); and the disk syncs of the auto-fight alone (headless, at
               the real frame pace)
  tour         peak memory after every screen, popup, the auto-fight overlay and the mini-game, and each
               tap's time to the first frame that moves
  music        whether the game's music really played (fails when a sound server is running and it did not)

Usage: whole_process.py BUILD_DIR [--runs N] [--idle-seconds S] [--idle-rounds R] [--autoplay-minutes M]
                        [--offscreen] [--display N] [--only PART ...]
In a visible window under a virtual X display (Xvfb) with the default backend where Xvfb is installed;
offscreen with the software backend otherwise, or with --offscreen. --autoplay-minutes also samples the
memory of a long autoplay and prints its growth.
"""
import argparse
import contextlib
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

STARTUP_GOAL_RATIO = 1.5
IDLE_GOAL_RATIO = 1.5
TRULY_IDLE_GOAL_CPU = 0.002
AUTOPLAY_GOAL_CPU = 1.0
MEMORY_GOAL_MB = 150
MEMORY_DRIFT_GOAL = 0.05
TAP_GOAL_MS = 100
FRAME_RATE_GOAL = 60
FRAME_LOG_CATEGORY = "qt.scenegraph.time.renderloop"
FRAME_LINE = "frame rendered"  # "Frame rendered with ..." (software, basic), "... frame rendered in" (threaded)
SETTLE_SECONDS = 5
MUSIC_CHECKS = 6
MUSIC_CHECK_PAUSE_SECONDS = 0.5
AUTOPLAY_SECONDS = 60
MEMORY_SAMPLE_SECONDS = 30
MEMORY_WARM_UP_SECONDS = 60
FSYNC_SAMPLE_SECONDS = 30
SYNC_INTERVAL_GOAL_SECONDS = 2.0
IDLE_SCREENS = ["start", "monsters", "settings"]
PARTS = ["startup", "tour", "idle", "truly-idle", "autoplay", "autoplay-opengl", "auto-fight-syncs"]
FIRST_FRAME_LINE = "first frame"
TAP_LINE = re.compile(r"tap to first movement, (.+): ([0-9.]+) ms")
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
HERE = os.path.dirname(os.path.abspath(__file__))
BACKGROUND = os.path.join(HERE, "..", "content", "pictures", "backgrounds", "start.svg")
MUSIC = os.path.join(HERE, "..", "content", "music", "track_01.ogg")


def opengl_is_software_only():
    """The game's own rule: without a GPU render node it draws with Qt Quick's software renderer."""
    return "LIBGL_ALWAYS_SOFTWARE" in os.environ or not any(
        name.startswith("renderD") for name in (os.listdir("/dev/dri") if os.path.isdir("/dev/dri") else []))


class Display:
    """Where the windows go: a virtual X display, or offscreen. The game and the floors run on the same
    renderer: env for the game, floor_env for the floors."""

    def __init__(self, offscreen, number=None):
        self.server = None
        self.env = dict(os.environ)
        self.floor_env = self.env
        if offscreen or shutil.which("Xvfb") is None:
            self.name = "offscreen, software backend"
            self.env.update({"QT_QPA_PLATFORM": "offscreen", "QT_QUICK_BACKEND": "software"})
            return
        if number is None:
            number = next(n for n in range(90, 200) if not os.path.exists(f"/tmp/.X{n}-lock"))
        # A display already running under that number is shared, not started again.
        if not os.path.exists(f"/tmp/.X{number}-lock"):
            self.server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1280x24"],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)
        for variable in ("QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "WAYLAND_DISPLAY"):
            self.env.pop(variable, None)
        self.env["DISPLAY"] = f":{number}"
        self.floor_env = dict(self.env)
        if opengl_is_software_only():
            self.floor_env["QT_QUICK_BACKEND"] = "software"
            renderer = "Qt Quick's software renderer (OpenGL here is software only)"
        else:
            renderer = "the default backend"
        self.name = f"visible window on virtual display :{number}, {renderer}"

    def close(self):
        if self.server:
            self.server.terminate()
            self.server.wait()


def pinned(command, cpus):
    return (["taskset", "-c", cpus] if cpus and shutil.which("taskset") else []) + command


def game_command(build, data_dir, *options):
    return [os.path.join(build, "brackwyn"), "--data-dir", data_dir,
            "--services-dir", os.path.join(data_dir, "services"), *options]


def floor_command(build, *options):
    return [os.path.join(build, "bench", "brackwyn_minimal_window"), *options]


def spread(values, scale=1.0, unit=""):
    ordered = sorted(v * scale for v in values)
    quartiles = statistics.quantiles(ordered, n=4) if len(ordered) > 1 else ordered * 3
    return (f"median {statistics.median(ordered):.3f}{unit}, quartiles {quartiles[0]:.3f}-{quartiles[2]:.3f}, "
            f"range {ordered[0]:.3f}-{ordered[-1]:.3f}")


def seconds_to_first_frame(command, env):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    # readline, not iteration: iterating a pipe reads ahead and would wait for the exit.
    while line := process.stdout.readline():
        if line.strip() == FIRST_FRAME_LINE:
            elapsed = time.perf_counter() - start
            process.wait()
            return elapsed
    process.wait()
    sys.exit(f"no first frame from {' '.join(command)} (exit {process.returncode})")


def idle_player(build, data_dir, *options):
    subprocess.run([os.path.join(build, "bench", "brackwyn_idle_player"), data_dir, *options], check=True)


def startup(build, display, runs, cpus):
    game_times, floor_times = [], []
    with tempfile.TemporaryDirectory() as data_dir:
        # A returning player: the terms accepted, energy refilling.
        idle_player(build, data_dir)
        # Interleaved, so both see the same machine load.
        for _ in range(runs):
            game_times.append(seconds_to_first_frame(
                pinned(game_command(build, data_dir, "--first-frame"), cpus), display.env))
            floor_times.append(seconds_to_first_frame(pinned(floor_command(build), cpus), display.floor_env))
    ratios = [g / f for g, f in zip(game_times, floor_times)]
    where = f"pinned to CPU {cpus}" if cpus else "unpinned"
    print(f"start-up to first frame, {runs} paired runs, {where}:")
    print(f"  game                    {spread(game_times, 1000, ' ms')}")
    print(f"  floor (minimal window)  {spread(floor_times, 1000, ' ms')}")
    print(f"  ratio game/floor        {spread(ratios)} (goal <= {STARTUP_GOAL_RATIO})")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    user, system = int(fields[11]), int(fields[12])
    return (user + system) / CLOCK_TICKS


def resident_mb(pid, field="VmRSS"):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return 0.0


def thread_cpu_seconds(pid):
    """CPU seconds of each thread, to the nanosecond (/proc/PID/stat counts in clock ticks, too coarse for the
    idle figures); None where the kernel keeps no scheduler statistics."""
    used = {}
    for thread in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{thread}/schedstat") as stat:
                used[thread] = int(stat.read().split()[0]) / 1e9
        except FileNotFoundError:
            continue  # the thread ended just now
        except OSError:
            return None
    return used


def cpu_per_wall(processes, seconds):
    """CPU seconds per wall second of every process over the same interval. Per thread where the kernel allows:
    a thread that ends within the interval loses its share of it, one that starts counts whole."""
    threads = {name: thread_cpu_seconds(p.pid) for name, p in processes.items()}
    before = {name: cpu_seconds(p.pid) for name, p in processes.items()}
    wall_before = time.perf_counter()
    time.sleep(seconds)
    wall = time.perf_counter() - wall_before
    used = {}
    for name, process in processes.items():
        now = thread_cpu_seconds(process.pid) if threads[name] is not None else None
        if now is None:
            used[name] = (cpu_seconds(process.pid) - before[name]) / wall
        else:
            used[name] = sum(spent - threads[name].get(thread, 0.0) for thread, spent in now.items()) / wall
    return used


def stop(process):
    process.send_signal(signal.SIGTERM)
    process.wait()


def music_check(pid, log_path, audio_expected):
    """Whether the game's music stream is playing on the sound server."""
    with open(log_path) as log:
        said = " ".join(line.strip() for line in log if "music" in line)
    if not audio_expected:
        return f"no sound server on this machine, music off as expected ({said or 'the game said nothing'})"
    # Looked at a few times: between two tracks the game has no stream for a moment.
    for _ in range(MUSIC_CHECKS):
        streams = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True).stdout
        for stream in streams.split("\n\n"):
            if f'application.process.id = "{pid}"' in stream and "Corked: no" in stream:
                return "playing (an uncorked stream of the game on the sound server)"
        time.sleep(MUSIC_CHECK_PAUSE_SECONDS)
    sys.exit(f"FAIL: a sound server is running but the game's music was not playing ({said or 'no stream'})")


def audio_server_running():
    return shutil.which("pactl") is not None and subprocess.run(
        ["pactl", "info"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def idle(build, display, seconds, rounds, cpus):
    """Three screens while energy refills, with sound off beside the idle floor and with sound on beside the floor
    playing the game's music (where a sound server runs); all at once, so all see the same load. One process of
    each moves by 10-20 % from one run to the next, the floor as much as the game, so the set runs several rounds
    and each ratio is the median of the rounds' own ratios."""
    audio_expected = audio_server_running()
    floors = {"floor": [BACKGROUND]}
    if audio_expected:
        floors["floor with music"] = [BACKGROUND, MUSIC]
    games = {f"{screen}, sound {sound}": (screen, options) for sound, options in (("off", ["--sound-off"]), ("on", []))
             for screen in IDLE_SCREENS}
    runs = [idle_round(build, display, seconds, cpus, floors, games, audio_expected) for _ in range(rounds)]

    def summary(values, unit=""):
        ordered = sorted(values)
        digits = 4 if unit else 2
        return f"{statistics.median(ordered):.{digits}f}{unit} ({ordered[0]:.{digits}f}-{ordered[-1]:.{digits}f})"

    print(f"idle while energy refills, {rounds} rounds of {seconds:.0f} s, each side by side "
          f"(median of the rounds, their range in brackets):")
    for name in floors:
        print(f"  {name:<28} {summary([used[name] for used, _ in runs], ' core')}")
    for name in games:
        # With sound on, the fair floor is the one playing the same music.
        floor = "floor with music" if name.endswith("on") and audio_expected else "floor"
        line = (f"  game on {name:<20} {summary([used[name] for used, _ in runs], ' core')}, ratio "
                f"{summary([used[name] / used['floor'] for used, _ in runs])} to the floor")
        if floor != "floor":
            line += f", {summary([used[name] / used[floor] for used, _ in runs])} to the floor with music"
        print(line + f" (goal <= {IDLE_GOAL_RATIO})")
    print(f"music: {runs[-1][1]}")


def idle_round(build, display, seconds, cpus, floors, games, audio_expected):
    with contextlib.ExitStack() as stack:
        processes, logs = {}, {}
        for name, files in floors.items():
            processes[name] = subprocess.Popen(pinned(floor_command(build, "--idle", *files), cpus),
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                               env=display.floor_env)
        for name, (screen, player_options) in games.items():
            data_dir = stack.enter_context(tempfile.TemporaryDirectory())
            idle_player(build, data_dir, *player_options)
            logs[name] = os.path.join(data_dir, "stderr.log")
            with open(logs[name], "w") as log:
                processes[name] = subprocess.Popen(
                    pinned(game_command(build, data_dir, "--screen", screen), cpus),
                    stdout=subprocess.DEVNULL, stderr=log, env=display.env)
        time.sleep(SETTLE_SECONDS)
        used = cpu_per_wall(processes, seconds)
        music = music_check(processes["start, sound on"].pid, logs["start, sound on"], audio_expected)
        for process in processes.values():
            stop(process)
    return used, music


def truly_idle(build, display, seconds, cpus):
    with tempfile.TemporaryDirectory() as data_dir:
        idle_player(build, data_dir, "--sound-off", "--energy-full")
        process = subprocess.Popen(pinned(game_command(build, data_dir), cpus), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, env=display.env)
        time.sleep(SETTLE_SECONDS)
        used = cpu_per_wall({"game": process}, seconds)["game"]
        stop(process)
    print(f"truly idle (energy full, sound off) on the start screen over {seconds:.0f} s: {used:.4f} core "
          f"(goal <= {TRULY_IDLE_GOAL_CPU})")


class FrameCounter:
    """When each frame of a process was drawn: Qt Quick's render loop writes a timing line a frame (in every
    render loop) to stderr, stamped by Qt with the seconds since the process started."""

    def __init__(self, env):
        self.env = dict(env)
        rules = [r for r in self.env.get("QT_LOGGING_RULES", "").split(";") if r]
        self.env["QT_LOGGING_RULES"] = ";".join(rules + [f"{FRAME_LOG_CATEGORY}=true"])
        self.env["QT_MESSAGE_PATTERN"] = "%{time process} %{message}"
        self.times = []
        self.started = 0.0

    def follow(self, process):
        self.started = time.monotonic()

        def read():
            for line in process.stderr:
                stamp, _, message = line.strip().partition(" ")
                if FRAME_LINE in message.lower():
                    self.times.append(self.started + float(stamp))
        threading.Thread(target=read, daemon=True).start()

    def since(self, start):
        """Frames drawn in each whole second from start until now: their average and the busiest second."""
        per_second = [0] * max(int(time.monotonic() - start), 1)
        for stamp in self.times:
            if start <= stamp < start + len(per_second):
                per_second[int(stamp - start)] += 1
        return (f"{sum(per_second) / len(per_second):.1f} frames per second on average, {max(per_second)} in the "
                f"busiest of {len(per_second)} seconds (goal <= {FRAME_RATE_GOAL})")


def autoplay(build, display, seconds, cpus, minutes, env=None, name="autoplay"):
    frames = FrameCounter(env or display.env)
    with tempfile.TemporaryDirectory() as data_dir:
        process = subprocess.Popen(pinned(game_command(build, data_dir, "--autoplay", "1"), cpus),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=frames.env, text=True)
        frames.follow(process)
        time.sleep(SETTLE_SECONDS)
        syncs = disk_syncs(process.pid, FSYNC_SAMPLE_SECONDS)
        start = time.monotonic()
        used = cpu_per_wall({"game": process}, seconds)["game"]
        print(f"{name} (auto-fights, shop, equipment, blacksmith, ruins) over {seconds:.0f} s: {used:.3f} core "
              f"(auto-fight goal <= {AUTOPLAY_GOAL_CPU})")
        print(f"{name} frames: {frames.since(start)}")
        print(f"{name} disk syncs: {syncs}")
        if minutes > 0:
            memory_growth(process, minutes)
        stop(process)


def autoplay_opengl(build, display, seconds, cpus):
    """The scripted player with Qt Quick's OpenGL backend forced (the threaded render loop), on a display that
    does not block on swap: only the game's own pacing holds the frame rate there."""
    if display.env.get("QT_QPA_PLATFORM") == "offscreen":
        print("autoplay with OpenGL forced: not measured (offscreen)")
        return
    env = {k: v for k, v in display.env.items() if k != "QT_QUICK_BACKEND"}
    env["QSG_RHI_BACKEND"] = "opengl"
    autoplay(build, display, seconds, cpus, 0, env, "autoplay with OpenGL forced")


def auto_fight_syncs(build):
    """The auto-fight with no shop, equipment or upgrades: only the store's timed sync should remain."""
    with tempfile.TemporaryDirectory() as data_dir:
        length = SETTLE_SECONDS + FSYNC_SAMPLE_SECONDS + SETTLE_SECONDS
        process = subprocess.Popen([os.path.join(build, "bench", "brackwyn_auto_fight_player"), data_dir,
                                    str(length)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(SETTLE_SECONDS)
        syncs = disk_syncs(process.pid, FSYNC_SAMPLE_SECONDS)
        process.wait()
    print(f"auto-fight alone disk syncs: {syncs}")


def disk_syncs(pid, seconds):
    """fsync and fdatasync calls per second of every thread, counted apart from the CPU figure (tracing costs)."""
    if shutil.which("strace") is None:
        return "not counted (strace is not installed)"
    tracer = subprocess.Popen(["strace", "-f", "-c", "-e", "trace=fsync,fdatasync", "-p", str(pid)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    time.sleep(seconds)
    tracer.send_signal(signal.SIGINT)
    _, summary = tracer.communicate()
    # strace -c rows: % time, seconds, usecs/call, calls, [errors,] syscall
    calls = {row.split()[-1]: int(row.split()[3]) for row in summary.splitlines()
             if row.split()[-1:] in (["fsync"], ["fdatasync"])}
    each = ", ".join(f"{name} {count / seconds:.2f}" for name, count in sorted(calls.items())) or "none"
    return (f"{sum(calls.values()) / seconds:.2f} per second over {seconds:.0f} s ({each}; "
            f"goal in auto-fight <= {1 / SYNC_INTERVAL_GOAL_SECONDS:.1f}, one every {SYNC_INTERVAL_GOAL_SECONDS:.0f} s; "
            f"the item files' syncs when the player buys, equips or upgrades come on top)")


def memory_growth(process, minutes):
    time.sleep(max(0, MEMORY_WARM_UP_SECONDS - AUTOPLAY_SECONDS - FSYNC_SAMPLE_SECONDS - SETTLE_SECONDS))
    samples = []
    end = time.monotonic() + minutes * 60
    while time.monotonic() < end:
        samples.append(resident_mb(process.pid))
        time.sleep(MEMORY_SAMPLE_SECONDS)
    samples.append(resident_mb(process.pid))
    change = samples[-1] / samples[0] - 1
    print(f"autoplay memory over {minutes:.0f} min after a minute's warm-up: {samples[0]:.1f} MB -> "
          f"{samples[-1]:.1f} MB ({change:+.1%}, goal within +-{MEMORY_DRIFT_GOAL:.0%}), "
          f"lowest {min(samples):.1f}, highest {max(samples):.1f}")


def tour(build, display):
    """The --visit-screens tour; the memory after each tap shows which screen costs what."""
    taps = []
    with tempfile.TemporaryDirectory() as data_dir:
        process = subprocess.Popen(game_command(build, data_dir, "--accept-terms", "--visit-screens"),
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=display.env, text=True)
        finished = False
        high_water = 0.0
        while line := process.stdout.readline():
            if found := TAP_LINE.search(line):
                taps.append((found.group(1), float(found.group(2)), resident_mb(process.pid)))
                high_water = max(high_water, resident_mb(process.pid, "VmHWM"))
            finished = finished or line.strip() == "visited every screen"
        _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0 or not finished:
        sys.exit(f"--visit-screens failed (exit {os.waitstatus_to_exitcode(status)})")
    # The kernel folds its per-thread counts into the exit's maximum lazily, so that can miss a peak read live.
    peak = max(usage.ru_maxrss / 1024, high_water)
    print(f"peak resident memory after every screen, popup, the overlay and the mini-game: "
          f"{peak:.1f} MB (goal <= {MEMORY_GOAL_MB})")
    print(f"tap to first movement (goal <= {TAP_GOAL_MS} ms), {spread([ms for _, ms, _ in taps], 1, ' ms')}:")
    for name, ms, resident in taps:
        over = "  OVER THE GOAL" if ms > TAP_GOAL_MS else ""
        print(f"  {name:<20} {ms:8.1f} ms   resident then {resident:6.1f} MB{over}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--idle-seconds", type=float, default=60)
    parser.add_argument("--idle-rounds", type=int, default=3)
    parser.add_argument("--startup-cpus", default="0", help="CPUs for the start-up runs (taskset list; '' for all)")
    parser.add_argument("--cpus", default="", help="CPUs for the other measurements (taskset list)")
    parser.add_argument("--autoplay-minutes", type=float, default=0)
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("--display", type=int, help="X display number for Xvfb (default: the first free from :90)")
    parser.add_argument("--only", nargs="+", choices=PARTS, default=PARTS, metavar="PART",
                        help=f"run only these parts ({', '.join(PARTS)}; default: all)")
    args = parser.parse_args()
    display = Display(args.offscreen, args.display)
    parts = {
        "startup": lambda: startup(args.build, display, args.runs, args.startup_cpus),
        "tour": lambda: tour(args.build, display),
        "idle": lambda: idle(args.build, display, args.idle_seconds, args.idle_rounds, args.cpus),
        "truly-idle": lambda: truly_idle(args.build, display, args.idle_seconds, args.cpus),
        "autoplay": lambda: autoplay(args.build, display, AUTOPLAY_SECONDS, args.cpus, args.autoplay_minutes),
        "autoplay-opengl": lambda: autoplay_opengl(args.build, display, AUTOPLAY_SECONDS, args.cpus),
        "auto-fight-syncs": lambda: auto_fight_syncs(args.build),
    }
    try:
        print(f"machine: {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}; {display.name}")
        for part in PARTS:
            if part in args.only:
                parts[part]()
    finally:
        display.close()


if __name__ == "__main__":
    main()
