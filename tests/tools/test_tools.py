"""The baker, the driver and the benchmark, run as their users run them.
Usage: test_tools.py BAKER DRIVER BENCH EYES TODDLER"""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER, DRIVER, BENCH, EYES, TODDLER = sys.argv[1:6]


def sheet(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>'


def size_of(png):
    return struct.unpack(">II", png.read_bytes()[16:24])


class InScratchFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))


class Baker(InScratchFolder):
    def setUp(self):
        super().setUp()
        self.sources, self.out = self.folder / "sources", self.folder / "out"
        self.sources.mkdir()
        self.write("kit.svg", sheet('<circle id="ball" r="4"/>'))
        self.write("toys.svg", sheet(
            '<svg data-picture="Ball.png" width="8" height="8"><use href="kit.svg#ball"/></svg>'
            '<svg data-picture="Box.png" width="8" height="8" data-size="6x4"><rect width="8" height="8"/></svg>'))

    def write(self, name, text):
        (self.sources / name).write_text(text)

    def bake(self):
        command = [sys.executable, BAKER, "--sources", self.sources, "--out", self.out]
        return subprocess.run(command, capture_output=True, text=True)

    def test_bakes_only_what_changed_and_removes_what_is_gone(self):
        self.assertIn("baked 3 of 3", self.bake().stdout)
        self.assertEqual(size_of(self.out / "Box.png"), (6, 4))
        self.write("kit.svg", sheet('<circle id="ball" r="7"/>'))
        self.assertIn("baked 1 of 3", self.bake().stdout)
        (self.sources / "toys.svg").unlink()
        self.bake()
        self.assertEqual(list(self.out.glob("*.png")), [])

    def test_a_contact_sheet_shows_the_pictures_or_else_the_whole_sheet(self):
        self.write("parts.svg", sheet('<use href="kit.svg#ball"/>').replace("<svg ", '<svg viewBox="0 0 1800 20" ', 1))
        for name, width in (("toys.svg", 1700), ("parts.svg", 1812)):
            with self.subTest(name):
                page = self.folder / f"{name}.png"
                command = [sys.executable, BAKER, "--contact", self.sources / name, page]
                subprocess.run(command, check=True)
                self.assertEqual(size_of(page)[0], width)
                self.assertGreater(size_of(page)[1], 8)

    def test_a_broken_source_stops_the_build_and_is_named(self):
        for name, text in {
            "cut.svg": "<svg",
            "dangling.svg": sheet('<svg data-picture="A.png" width="8" height="8"><use href="kit.svg#bat"/></svg>'),
            "twice.svg": sheet('<svg data-picture="Box.png" width="8" height="8"/>'),
            "sizeless.svg": sheet('<svg data-picture="A.png"/>'),
            "cut.plist": "<plist><dict>",
            "boneless.rig.json": '{"sheets": [], "bones": [], "slots": [{"name": "a", "bone": "b"}], "animations": {}}',
        }.items():
            with self.subTest(name):
                self.write(name, text)
                result = self.bake()
                (self.sources / name).unlink()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, f"^error: .*{name}")


class Driver(InScratchFolder):
    def drive(self, *commands, data="data"):
        run = subprocess.run([DRIVER, "--data", self.folder / data, "--seed", "7", "--size", "300x480"],
                             input="\n".join(commands), capture_output=True, text=True, check=True)
        return [json.loads(line) for line in run.stdout.splitlines()]

    def test_answers_every_line_and_goes_on_after_an_error(self):
        *errors, _, _, first, second, bench = self.drive(
            "dance", "wait", "wait -1", "down 1 2 3", "set A [1]", f"shot {self.folder}/nowhere/a.png",
            'set Nickname "Little Mira"', "wait 4", "state", "state", "bench 3")
        self.assertTrue(all("error" in answer for answer in errors), errors)
        self.assertEqual((first["time"], first["screens"], first["looping"]), (4, ["MainScreen"], ["main music.mp3"]))
        self.assertEqual(first["settings"]["Nickname"], "Little Mira")
        self.assertIn(["sendScreen", "KDPW : MainScreen"], first["host"])
        self.assertIn("character.json", [node.get("skeleton") for node in first["nodes"]])
        self.assertEqual(second["host"], [])
        self.assertGreater(bench["frame_ms"]["p50"], bench["step_ms"]["p50"])

    def test_the_same_seed_and_commands_give_the_same_picture(self):
        for name in "ab":
            self.drive("wait 4", "down 356 105", "up 356 105", "wait 3", f"shot {self.folder}/{name}.png", data=name)
        self.assertEqual(size_of(self.folder / "a.png"), (300, 480))
        self.assertEqual((self.folder / "a.png").read_bytes(), (self.folder / "b.png").read_bytes())


class Bench(unittest.TestCase):
    def test_a_name_it_does_not_know_is_an_error_that_lists_what_it_measures(self):
        run = subprocess.run([BENCH, "launch", "nosee"], capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertEqual(run.stdout, "")
        self.assertIn('"nosee"', run.stderr)
        for name in ("nose", "tilt-frog", "makeup-painting", "launch", "memory"):
            self.assertIn(f"  {name}\n", run.stderr)


class CommandLine(unittest.TestCase):
    """Each tool says what it takes when asked, and refuses a wrong word at once, before any work, with a line that
    says what is wrong."""

    def test_help_tells_what_a_tool_takes(self):
        for tool, words in ((BENCH, ["[NAME...]", "  tilt-frog", "  memory"]),
                            (DRIVER, ["--data DIR", "shot FILE", "bench FRAMES", "tools/driver/README.md"]),
                            (EYES, ["--shots DIR", "tilt-frog"]), (TODDLER, ["--only OUTING", "--rounds N"])):
            for asked in ("--help", "-h"):
                with self.subTest(tool=Path(tool).name, asked=asked):
                    run = subprocess.run([tool, asked], capture_output=True, text=True, timeout=60)
                    self.assertEqual((run.returncode, run.stderr), (0, ""))
                    self.assertTrue(run.stdout.startswith(f"usage: {Path(tool).name} "), run.stdout)
                    for word in words:
                        self.assertIn(word, run.stdout)

    def test_a_wrong_word_is_refused_with_what_is_wrong_before_anything_is_done(self):
        for command, problem in (
            ([EYES, "nose", "nosuch"], 'no outing called "nosuch". There are:\n  menus\n'),
            ([EYES, "nose", "--shots"], "--shots needs a value"),
            ([EYES, "--shot", "/tmp"], "no option --shot"),
            ([TODDLER, "--rounds", "x"], '--rounds takes a whole number, not "x"'),
            ([TODDLER, "--only", "nosuch"], 'no outing called "nosuch"'),
            ([TODDLER, "--only", "nose", "--step", "99"], "no step 99"),
            ([DRIVER, "--seed", "7"], "--data DIR is needed"),
            ([DRIVER, "--data", "/tmp", "--size", "big"], '--size takes a width and a height'),
            ([BENCH, "--quick"], 'no measurement called "--quick"'),
        ):
            tool = Path(command[0]).name
            with self.subTest(" ".join([tool, *command[1:]])):
                run = subprocess.run(command, capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
                self.assertEqual((run.returncode, run.stdout), (2, ""))
                self.assertTrue(run.stderr.startswith(f"{tool}: "), run.stderr)
                self.assertIn(problem, run.stderr)
                self.assertTrue(run.stderr.endswith(f"See {tool} --help.\n"), run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
