# The two commands of the project: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
# More arguments for ctest (scripts/ci-budget.sh asks for a JUnit file of the tests' times).
CTEST_ARGS ?=

# The sanitizer run of CI: the platform libraries, server access, the application server and
# the ledger, built with ASan and UBSan.
ASAN_TESTS ?= pelva_core pelva_data pelva_ui pelva_device pelva_report pelva_qt pelva_net pelva_server \
	pelva_appserver pelva_ledger_posting

.PHONY: run test build setup asan asan-ci asan-ci-build asan-ci-test format format-check budget \
	ci-budget bench clean

setup:
	@scripts/setup.sh default

build: setup
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS) $(CTEST_ARGS)

# The program and its server only: the tests and benchmarks are built by `make test`.
run: setup
	cmake --build --preset default -j $(JOBS) --target pelva pelva-server
	@scripts/run.sh

asan:
	@scripts/setup.sh asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

asan-ci: asan-ci-test

asan-ci-build:
	@scripts/setup.sh asan
	cmake --build --preset asan -j $(JOBS) --target $(addsuffix _tests,$(ASAN_TESTS))

asan-ci-test: asan-ci-build
	ctest --preset asan -j $(JOBS) -R '^($(subst $(eval) ,|,$(strip $(ASAN_TESTS))))\.' $(CTEST_ARGS)

format:
	scripts/format.sh

format-check:
	scripts/format.sh --check

budget:
	scripts/build-budget.sh

ci-budget:
	scripts/ci-budget.sh

bench: build
	@for b in build/default/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
