#!/usr/bin/env python3
"""Makes every file that a build step of ours generates on its own, each in a
freshly configured build folder of the Makefile generator, with only the
targets its step depends on built first.

Ninja creates output folders by itself; make does not, so a step that writes
into a folder it does not create works only when another step happens to run
first. The list of generated files comes from CMake's file API, so a step
added later is checked too.

    tests/generated_files.py SOURCE_DIR WORK_DIR
"""
import concurrent.futures
import json
import os
import pathlib
import shutil
import subprocess
import sys


def configure(source, build):
    shutil.rmtree(build, ignore_errors=True)
    query = build / ".cmake" / "api" / "v1" / "query"
    query.mkdir(parents=True)
    (query / "codemodel-v2").touch()
    subprocess.run(["cmake", "-S", source, "-B", build, "-G", "Unix Makefiles"],
                   check=True, stdout=subprocess.DEVNULL)


def generated_files(source, build):
    """(target, its build folder, its dependencies, file) for each custom
    command output of our own: CMake lists each as a source OUTPUT.rule."""
    reply = build / ".cmake" / "api" / "v1" / "reply"
    index = json.loads(next(reply.glob("index-*.json")).read_text())
    codemodel = next(o for o in index["objects"] if o["kind"] == "codemodel")
    model = json.loads((reply / codemodel["jsonFile"]).read_text())
    found = []
    for configuration in model["configurations"]:
        for entry in configuration["targets"]:
            target = json.loads((reply / entry["jsonFile"]).read_text())
            dependencies = [d["id"].split("::")[0] for d in target.get("dependencies", [])]
            for item in target.get("sources", []):
                # Paths inside the source tree are given relative to it.
                path = source / item["path"]
                if (not item.get("isGenerated") or path.suffix != ".rule"
                        or "CMakeFiles" in path.parts
                        or any(part.endswith("_autogen") for part in path.parts)):
                    continue
                output = path.with_suffix("").relative_to(build)
                found.append((target["name"], target["paths"]["build"], dependencies, output))
    return found


def make_alone(source, work, number, rule, outputs):
    """Makes each of one target's outputs alone, in the same fresh build
    folder with the target's dependencies built: that state is made once,
    kept, and put back at the same path (CMake's makefiles name it) before
    each output, with the files' times, so that make sees what it saw."""
    target, folder, dependencies = rule
    build = work / f"alone-{number}"
    kept = work / f"alone-{number}.kept"
    configure(source, build)
    for dependency in dependencies:
        step = subprocess.run(["cmake", "--build", build, "--target", dependency],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if step.returncode != 0:
            return [f"FAILED: {output}: building {dependency} first\n{step.stdout}" for output in outputs]
    shutil.copytree(build, kept, symlinks=True)
    makefile = pathlib.Path(folder) / "CMakeFiles" / f"{target}.dir" / "build.make"
    results = []
    for index, output in enumerate(outputs):
        if index > 0:
            shutil.rmtree(build)
            shutil.copytree(kept, build, symlinks=True)
        step = subprocess.run(["make", "-C", build, "-f", makefile, str(output)],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if step.returncode != 0 or not (build / output).is_file():
            results.append(f"FAILED: {output} made alone (status {step.returncode})\n{step.stdout}")
        else:
            results.append(f"ok: {output} made alone")
    shutil.rmtree(build, ignore_errors=True)
    shutil.rmtree(kept, ignore_errors=True)
    return results


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    work = pathlib.Path(sys.argv[2]).resolve()
    work.mkdir(parents=True, exist_ok=True)
    probe = work / "probe"
    configure(source, probe)
    files = generated_files(source, probe)
    shutil.rmtree(probe)
    if not files:
        print("FAILED: the file API lists no generated files")
        return 1
    # One build folder for each target, with the dependencies it names.
    targets = {}
    for target, folder, dependencies, output in files:
        targets.setdefault((target, folder, tuple(dependencies)), []).append(output)
    jobs = max(1, min(len(targets), os.cpu_count() or 1))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        made = pool.map(lambda numbered: make_alone(source, work, numbered[0], *numbered[1]),
                        enumerate(targets.items()))
        results = [result for target in made for result in target]
    print("\n".join(results))
    failed = sum(r.startswith("FAILED") for r in results)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
