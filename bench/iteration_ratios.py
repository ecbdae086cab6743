#!/usr/bin/env python3
"""Ratios of one run of our compiled integrand to muparser and to native double code, and of
the numeric routines of integ, slope, root and rootc over our integrand to the same routines over
the formula written in C++.

usage: iteration_bench --benchmark_format=json | bench/iteration_ratios.py
"""
import json
import math
import sys

runs = json.load(sys.stdin)["benchmarks"]
# With --benchmark_repetitions the medians stand for each benchmark.
medians = {b["run_name"]: b["cpu_time"] for b in runs if b.get("aggregate_name") == "median"}
times = medians or {b["name"]: b["cpu_time"] for b in runs}
formulas = sorted({name.split("/")[1] for name in times if name.startswith("run/")})
ratios = []
if formulas:
    print(f"{'formula':<12} {'ours ns':>9} {'muparser':>9} {'double':>9} {'complex':>9} "
          f"{'/muparser':>10} {'/double':>8}")
for formula in formulas:
    t = {kind: times[f"run/{formula}/{kind}"]
         for kind in ("ours", "muparser", "native_double", "native_complex")}
    ratio = t["ours"] / t["muparser"]
    ratios.append(ratio)
    print(f"{formula:<12} {t['ours']:9.2f} {t['muparser']:9.2f} {t['native_double']:9.2f} "
          f"{t['native_complex']:9.2f} {ratio:10.2f} {t['ours'] / t['native_double']:8.2f}")
if ratios:
    print(f"geometric mean of ours/muparser: "
          f"{math.exp(sum(map(math.log, ratios)) / len(ratios)):.2f}")
schemes = sorted(name[: -len("/ours")] for name in times
                 if name.startswith("scheme/") and name.endswith("/ours"))
if schemes:
    print(f"\n{'routine/formula':<26} {'ours us':>9} {'native us':>10} {'/native':>8}")
    for scheme in schemes:
        ours, native = times[scheme + "/ours"], times[scheme + "/native"]
        print(f"{scheme[len('scheme/'):]:<26} {ours / 1000:9.1f} {native / 1000:10.1f} "
              f"{ours / native:8.2f}")
for name, t in times.items():
    if name.startswith("call/"):
        print(f"{name:<12} {t / 1000:10.1f} us")
