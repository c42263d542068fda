# Raises a recording's resonances by playing it faster, then replaces its flat pitch with a melody.
form Enliven
    sentence plain_file
    sentence melody_file
    positive formant_shift
    positive rate
    sentence lively_file
endform

timeStep = 0.005
lowestPitch = 120
highestPitch = 450

random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: plain_file$
plainRate = Get sampling frequency
Override sampling frequency: round (plainRate * formant_shift)
Resample: rate, 50
Scale peak: 0.5
seconds = Get total duration
manipulation = To Manipulation: timeStep, lowestPitch, highestPitch

melody = Read Table from whitespace-separated file: melody_file$
tier = Create PitchTier: "melody", 0, seconds
for row to object [melody].nrow
    Add point: object [melody, row, "time"], object [melody, row, "hertz"]
endfor

selectObject: manipulation, tier
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: lively_file$
