# Shared by chapter-quits and chapter-monkey: the campaign played stage by stage, as its CTests play it.

# play_campaign WORK LANGUAGE SEED [OPTION...]: plays the first chapter on a fresh install, then each stage of
# tests/play/campaign/ on the install that the stage before left, each in WORK/<stage> with its install in
# data/ and its log; the options go to every stage's run, with {stage} in them standing for the stage's folder. Prints a line for each stage after the first
# chapter, in order: its name, its script and the folder of the stage before it.
play_campaign() {
  local work=$1 language=$2 seed=$3 playtest=$PWD/build/squeeze-playtest name before= stage
  shift 3
  for stage in "$PWD/tests/play/first_chapter.play" $(find "$PWD/tests/play/campaign" -maxdepth 1 -name '[0-9]_*.play' | sort); do
    name=$(basename "$stage" .play)
    [ "$name" != first_chapter ] || name=0_fruits
    mkdir -p "$work/$name"
    if [ -n "$before" ]; then cp -a "$work/$before/data" "$work/$name/data"; else mkdir -p "$work/$name/data"; fi
    (cd "$work/$name" && "$playtest" --scene Scenes/Scene_Splash --lang "$language" --seed "$seed" \
      --data-dir data "${@//\{stage\}/$work/$name}" "$stage") > "$work/$name/log" 2>&1 ||
      { echo "The campaign's stage $name fails:" >&2; tail -n 5 "$work/$name/log" >&2; return 1; }
    [ -z "$before" ] || echo "$name $stage $work/$before"
    before=$name
  done
}
