# The project's front doors. Each one first installs whatever Debian packages are missing.
MAKEFLAGS += --no-print-directory
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release -DPL_WERROR=ON

.PHONY: deps configure build test run bench package fuzz clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/app/pressure-loss

bench: build
	@for b in $(BUILD)/bench/*_bench; do $$b; done
	@bench/batch_throughput $(BUILD)/cli/pressure-loss-cli
	@bench/sizing_commands $(BUILD)/cli/pressure-loss-cli
	@bench/startup $(BUILD)

package: build
	@cd $(BUILD) && cpack -G DEB

# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, built by clang in a build
# directory of its own; each target runs FUZZ_SECONDS, growing its corpus there. Findings (crash-*,
# leak-*) are written next to the corpus.
FUZZ_BUILD ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 60

fuzz: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for target in $(FUZZ_BUILD)/*_fuzz; do \
	  name=$$(basename $$target); corpus=$(FUZZ_BUILD)/corpus/$$name; mkdir -p $$corpus; \
	  seeds=$$( [ -d fuzz/seeds/$$name ] && echo fuzz/seeds/$$name ); \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ \
	    $$corpus $$seeds 2>$(FUZZ_BUILD)/$$name.log || { tail -40 $(FUZZ_BUILD)/$$name.log; exit 1; }; \
	  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' $(FUZZ_BUILD)/$$name.log; \
	done

clean:
	@rm -rf $(BUILD)
