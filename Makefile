# make run   — install what is missing, build, run the client against the stand-in server
# make test  — install what is missing, build with AddressSanitizer + UBSan, run every test
JOBS ?= $(shell nproc)
HEADLESS ?=
ARGS ?=

.PHONY: all deps build build-game run test test-plain bench walk fuzz fuzz-smoke format clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

# The game, its asset tree, the stand-in server and the tools; the tests and benchmarks build under `make
# build`, `make test` and `make bench`.
build-game: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target playable

run: build-game
ifeq ($(HEADLESS),)
	./build/bin/game --demo $(ARGS)
else
	./build/bin/game --demo --headless --no-guide --script scripts/to-town.txt --out build $(ARGS)
endif

test: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The same tests without sanitizers: the sanitizers' allocator never hands a freed address out again at
# once, which hides faults that keep raw addresses as identities.
test-plain: build
	ctest --test-dir build --output-on-failure -j 8 --timeout 300

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	@rm -f build-release/bench-*.json
	@for b in build-release/bin/bench_*; do echo "== $$b"; \
	  $$b --benchmark_out=build-release/bench-$${b##*/bench_}.json --benchmark_out_format=json || exit 1; done
	@python3 scripts/bench-summary build-release/bench-*.json

# The long walk alone: a free player through the whole campaign (chapters 1 to 25 and the four dungeons) on
# the client, headless, with the guide on; one line a chapter on stderr. WALK_LAST_STAGE=N ends it earlier.
walk: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target bench_walk
	build-release/bin/bench_walk

fuzz-smoke: deps
	@bash scripts/fuzz-smoke

# Every fuzz target for FUZZ_SECONDS each (default 60), with a table of executions at the end.
FUZZ_SECONDS ?= 60
fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz-smoke

format:
	@find engine client app devserver tools tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs -r clang-format -i

clean:
	rm -rf build build-asan build-release build-fuzz
