#!/usr/bin/env python3
"""Lists every embedded migration of a commit as the firm's store records it (owner, alias, id,
suffix) with its file's blob. Run in the repository: the output before and after reshape.py must
be the same (no migration re-run or lost).  Usage: migration-set.py <rev>
"""
import subprocess, re, os, sys
rev = sys.argv[1]
files = subprocess.run(["git","ls-tree","-r","--name-only",rev],capture_output=True,text=True).stdout.split()
fs=set(files)
out=set()
for f in files:
    if not f.endswith("CMakeLists.txt"): continue
    t = subprocess.run(["git","show",f"{rev}:{f}"],capture_output=True,text=True).stdout
    for m in re.finditer(r"pelva_migrations\(([^)]*)\)", t):
        w=m.group(1).split()
        tgt,alias,d=w[0],w[1],w[2]
        opts=dict(zip(w[3::2],w[4::2]))
        owner=opts.get("OWNER",tgt)
        dd=os.path.normpath(os.path.join(os.path.dirname(f),d))
        sqls=sorted(os.path.basename(x) for x in fs if os.path.dirname(x)==dd and x.endswith(".sql"))
        blobs=[subprocess.run(["git","rev-parse",f"{rev}:{dd}/{s}"],capture_output=True,text=True).stdout.strip() for s in sqls]
        for s,b in zip(sqls,blobs): out.add((owner,alias,s,opts.get("SUFFIX",""),b))
for x in sorted(out): print(*x)
