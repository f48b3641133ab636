# The two commands of the project: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test build setup asan bench clean

setup:
	@scripts/setup.sh default

build: setup
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS)

run: build
	@scripts/run.sh

asan:
	@scripts/setup.sh asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	@for b in build/default/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
