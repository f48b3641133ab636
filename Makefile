# The two commands of the project: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
# More arguments for ctest (scripts/ci-budget.sh asks for a JUnit file of the tests' times).
CTEST_ARGS ?=

# The sanitizer run of CI: the platform libraries, server access, the application server and
# the ledger, built with ASan and UBSan.
ASAN_TESTS ?= pelva_core pelva_data pelva_ui pelva_device pelva_report pelva_qt pelva_net pelva_server \
	pelva_appserver pelva_ledger_posting

.PHONY: run test year-edges build setup asan asan-ci asan-ci-build asan-ci-test format format-check budget \
	ci-budget bench clean

setup:
	@scripts/setup.sh default

build: setup
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS) $(CTEST_ARGS)

# The program's own tests (the first day, the walk, the menu windows) once more with the machine's
# calendar on 1 January and on 31 December (libfaketime; the monotonic clock stays real): a test
# that reads the real calendar instead of the test kit's clock fails here on any day.
YEAR_EDGES ?= 2027-01-01 2027-12-31
year-edges: build
	@for day in $(YEAR_EDGES); do \
	  echo "The program's tests on $$day:"; \
	  FAKETIME_DONT_FAKE_MONOTONIC=1 faketime "$$day 09:00:00" \
	    ctest --preset default -j $(JOBS) -R '^pelva_app\.' $(CTEST_ARGS) || exit 1; \
	done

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
