"""The compiled part of the module, built against the installed library as
pkg-config describes it; its version is the library's."""
import os
import shlex
import subprocess

from pybind11.setup_helpers import Pybind11Extension
from setuptools import setup


def pkg_config(*flags: str) -> str:
    return subprocess.run(["pkg-config", *flags, "punctavo"], check=True, capture_output=True,
                          text=True).stdout.strip()


compile_flags = shlex.split(pkg_config("--cflags"))
setup(
    version=pkg_config("--modversion"),
    ext_modules=[Pybind11Extension(
        "punctavo._punctavo", ["module.cpp", "options.cpp"], cxx_std=20,
        include_dirs=[flag[2:] for flag in compile_flags if flag.startswith("-I")],
        extra_compile_args=[flag for flag in compile_flags if not flag.startswith("-I")],
        extra_link_args=shlex.split(pkg_config("--libs")),
        # The library is loaded from where it was built against, in the system's folders or not.
        runtime_library_dirs=[os.path.normpath(pkg_config("--variable=libdir"))])],
)
# pip builds the module from this folder against an installed libpunctavo-dev
# (pkg-config punctavo), e.g. offline into a virtual environment:
#   python3 -m venv --system-site-packages venv
#   venv/bin/pip install --no-index --no-build-isolation ./python
