// Steps numbered without words, beside comments that say what a step does.
namespace side {

int Steps(int n) {
  // 1
  int total = n;
  // The first step doubles what it was given.
  // 2, 3
  total *= 2;
  total += 3;  // 3
  if (total > 10) {
    // 4.
    total = 10;
  }
  // 5: the total never goes below one.
  return total < 1 ? 1 : total;
}

}  // namespace side
