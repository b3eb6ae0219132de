#!/usr/bin/env python3
"""Follows docs/adding-a-scene.md as it is written, in a scratch copy of the tree.

    follow.py SOURCE_DIR SCRATCH_DIR

Each fenced block of the page is a step, in order:
  ```<language> PATH   a new file, written as the block gives it
  ```diff              a change, applied with git apply
  ```sh                commands, run in the copy (build/ is its build)
  ```ts PATH           "source → translation" lines, filled into PATH
Then it checks that the page's count of edits is the number of files the
steps wrote or changed. Any step that fails fails the whole, with its output.
"""
import os
import re
import shutil
import subprocess
import sys

NUMBERS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7,
           "eight": 8, "nine": 9, "ten": 10}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def run(command, cwd, env=None):
    print(f"$ {command}", flush=True)
    result = subprocess.run(command, shell=True, cwd=cwd, env=env, text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode != 0:
        print(result.stdout[-20000:])
        fail(f"the step `{command}` ended with status {result.returncode}")
    return result.stdout


def copy_tree(source, scratch):
    """The tree as its developer has it: tracked files and new ones, nothing ignored."""
    if os.path.exists(scratch):
        shutil.rmtree(scratch)
    listing = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                              "--exclude-standard"], stdout=subprocess.PIPE)
    if listing.returncode != 0:  # not a git checkout: everything but the builds
        shutil.copytree(source, scratch, symlinks=True,
                        ignore=lambda folder, names: [n for n in names if n.startswith("build")])
        return
    for name in filter(None, listing.stdout.decode().split("\0")):
        origin = os.path.join(source, name)
        if not os.path.lexists(origin):
            continue  # deleted in the work tree
        target = os.path.join(scratch, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(origin, target, follow_symlinks=False)


def blocks(page):
    """(language, argument, body) of each fenced block, in order."""
    found = re.findall(r"^```(\w+)[ \t]*([^\n]*)\n(.*?)^```[ \t]*$", page, re.M | re.S)
    return [(language, argument.strip(), body) for language, argument, body in found]


def edited_files(diff):
    return {line[len("+++ b/"):].strip() for line in diff.splitlines() if line.startswith("+++ b/")}


def fill_translations(path, body):
    text = open(path, encoding="utf-8").read()
    for line in filter(None, (l.strip() for l in body.splitlines())):
        source, _, translation = (part.strip() for part in line.partition("→"))
        pattern = re.compile(r"(<source>" + re.escape(source) +
                             r"</source>\s*)<translation type=\"unfinished\">\s*</translation>")
        text, count = pattern.subn(lambda m: m.group(1) + "<translation>" + translation + "</translation>", text)
        if count != 1:
            fail(f"{path}: no unfinished translation of \"{source}\" to fill in")
    open(path, "w", encoding="utf-8").write(text)


def main():
    if len(sys.argv) != 3:
        fail("usage: follow.py SOURCE_DIR SCRATCH_DIR")
    source, scratch = (os.path.abspath(a) for a in sys.argv[1:])
    page = open(os.path.join(source, "docs", "adding-a-scene.md"), encoding="utf-8").read()
    stated = re.search(r"\b(\w+) edits\b", page)
    if not stated or stated.group(1).lower() not in NUMBERS:
        fail("the page does not say how many edits a scene takes")
    copy_tree(source, scratch)

    configure = ["cmake", "-S", ".", "-B", "build", "-DCMAKE_BUILD_TYPE=Release", "-DVORAXIADE_BENCH=OFF"]
    if shutil.which("ccache"):
        configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="fr")
    configured = False
    edited = set()
    for language, argument, body in blocks(page):
        if language == "diff":
            patch = os.path.join(scratch, ".recipe.diff")
            open(patch, "w", encoding="utf-8").write(body)
            before = {name: open(os.path.join(scratch, name), "rb").read() for name in edited_files(body)}
            # Applied in the copy alone: a repository around it (the copy may lie
            # in a build folder of the source tree) would make git skip its paths.
            run(f"git apply {patch}", scratch,
                dict(os.environ, GIT_CEILING_DIRECTORIES=os.path.dirname(scratch)))
            os.remove(patch)
            for name, text in before.items():
                if open(os.path.join(scratch, name), "rb").read() == text:
                    fail(f"the change to {name} left it as it was")
            edited |= set(before)
        elif language == "sh":
            if not configured:  # the page's commands run on a configured build, as the README's own
                run(" ".join(configure), scratch)
                configured = True
            for command in filter(None, (l.strip() for l in body.splitlines())):
                run(command, scratch, env)
        elif language == "ts":
            fill_translations(os.path.join(scratch, argument), body)
            edited.add(argument)
        elif argument:
            target = os.path.join(scratch, argument)
            if os.path.exists(target):
                fail(f"{argument} is a new file of the recipe, and the tree already has one")
            os.makedirs(os.path.dirname(target), exist_ok=True)
            open(target, "w", encoding="utf-8").write(body)
            edited.add(argument)
    if not configured:
        fail("the page never builds what it added")
    if len(edited) != NUMBERS[stated.group(1).lower()]:
        fail(f"the page says {stated.group(1)} edits, and its steps touched {len(edited)} files: "
             + ", ".join(sorted(edited)))
    print(f"The recipe, followed as written: {len(edited)} edits ({', '.join(sorted(edited))}), "
          "built, and every test of the test program passed.")


if __name__ == "__main__":
    main()
