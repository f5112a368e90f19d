"""The compiled part of the module, built against the installed library as
pkg-config describes it; its version is the library's."""
import shlex
import subprocess

from pybind11.setup_helpers import Pybind11Extension
from setuptools import setup


def pkg_config(*flags: str) -> list:
    return shlex.split(subprocess.run(["pkg-config", *flags, "punctavo"], check=True, capture_output=True,
                                      text=True).stdout)


compile_flags = pkg_config("--cflags")
setup(
    version=pkg_config("--modversion")[0],
    ext_modules=[Pybind11Extension(
        "punctavo._punctavo", ["module.cpp", "options.cpp"], cxx_std=20,
        include_dirs=[flag[2:] for flag in compile_flags if flag.startswith("-I")],
        extra_compile_args=[flag for flag in compile_flags if not flag.startswith("-I")],
        extra_link_args=pkg_config("--libs"))],
)
