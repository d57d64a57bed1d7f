# Wildwood Hunt: the two commands a fresh machine needs are `make run` and `make test`.
BUILD ?= build
TYPE ?= Release
JOBS ?= $(shell nproc)
SANITIZE ?= 0
ARGS ?=

ifeq ($(SANITIZE),1)
BUILD := $(BUILD)-sanitize
TYPE := Debug
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan.supp
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
# LeakSanitizer's walk over the GL driver's dynamic thread-local storage can crash its tracer at exit;
# without the __tls_get_addr hook it scans static TLS and the threads' stacks only.
export ASAN_OPTIONS := intercept_tls_get_addr=0
# Whole games run several times slower under the sanitizers: their end-to-end runs get longer to finish.
export WW_RUN_TIMEOUT := 900
endif

# Rendering tests need a display: without one, the tests run under a virtual X server.
HAVE_DISPLAY := $(if $(DISPLAY)$(WAYLAND_DISPLAY),1,)
XVFB := $(if $(HAVE_DISPLAY),,xvfb-run -a -s "-screen 0 1280x720x24")

.PHONY: deps configure build run test bench clang-check fuzz soak clean format

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DWW_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF) > /dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# Without a display (and without ARGS) the autoplay hunter plays the first level, saying what it does.
AUTOPLAY_ARGS := --autoplay --levels 1:1 --fixed-dt 0.0166
run: build
	./$(BUILD)/wildwood $(if $(HAVE_DISPLAY)$(ARGS),$(ARGS),$(AUTOPLAY_ARGS))

test: build
	cd $(BUILD) && ALSOFT_DRIVERS=null $(XVFB) ctest --output-on-failure -j$(JOBS)

bench: configure
	@cmake --build $(BUILD) -j$(JOBS) --target benches
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; ALSOFT_DRIVERS=null $(XVFB) $$b; done

# The tree must build with clang as well as gcc: compile the game (unoptimised, for speed) with clang++.
clang-check: deps
	@cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ > /dev/null
	@cmake --build build-clang -j$(JOBS) --target wildwood

# Each fuzz program for FUZZ_SECONDS (a minute) from its seed inputs, built with clang in build-fuzz/.
FUZZ_SECONDS ?= 60
fuzz: deps
	@JOBS=$(JOBS) bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The bot plays all thirty levels under AddressSanitizer and UndefinedBehaviorSanitizer (long; not in CI).
soak: deps
	@JOBS=$(JOBS) bash scripts/soak.sh

format:
	@find engine game app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize build-clang build-fuzz
