# Summing the elements of a large array into an accumulator, over and over, as a learner's
# averaging of measurements does.


def main():
    n = 1000000
    values = [0] * (n + 1)
    for i in range(0, n + 1):
        values[i] = i % 7
    total = 0
    for _ in range(1, 31):
        for i in range(0, n + 1):
            total = total + values[i]
    return total


if __name__ == "__main__":
    print(main())
