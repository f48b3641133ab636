# The two commands of the project: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

# The sanitizer run of CI: the platform libraries, server access, the application server and
# the ledger, built with ASan and UBSan.
ASAN_TESTS ?= pelva_core pelva_data pelva_ui pelva_device pelva_report pelva_qt pelva_net pelva_server \
	pelva_appserver pelva_ledger

.PHONY: run test build setup asan asan-ci format format-check budget bench clean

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

asan-ci:
	@scripts/setup.sh asan
	cmake --build --preset asan -j $(JOBS) --target $(addsuffix _tests,$(ASAN_TESTS))
	ctest --preset asan -j $(JOBS) -R '^($(subst $(eval) ,|,$(strip $(ASAN_TESTS))))\.'

format:
	scripts/format.sh

format-check:
	scripts/format.sh --check

budget:
	scripts/build-budget.sh

bench: build
	@for b in build/default/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
