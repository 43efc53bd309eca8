#!/usr/bin/env bash
# cached_compile.sh SOURCE_DIR RELATIVE_SOURCE_DIR COMPILER ARGUMENTS...
# Runs the compiler through ccache with relative paths, so that several checkouts share one cache.
absolute=$1 relative=$2
shift 2
export CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# A precompiled header holds absolute paths, so each checkout makes its own.
[[ " $* " != *" -emit-pch "* ]] || exec "$@"

arguments=()
for argument in "$@"; do
  flag=
  [[ $argument != -I* ]] || flag=-I
  path=${argument#"$flag"}
  case $path in
    "$PWD"/*) path=${path#"$PWD"/} ;;
    "$absolute" | "$absolute"/*) path=$relative${path#"$absolute"} ;;
  esac
  arguments+=("$flag$path")
done
exec ccache "${arguments[@]}"
