import { times } from '#art';

/** The frames `first` to `last` of a series, named by putting their number in place of the '#' or '####'. */
export function series(pattern, first, last, draw) {
  const nameOf = (number) => pattern.replace(/#+/, (marks) => String(number).padStart(marks.length, '0'));
  return Object.fromEntries(times(last - first + 1, (i) => [nameOf(first + i), draw(first + i)]));
}
