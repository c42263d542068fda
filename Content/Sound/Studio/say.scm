;; Speaks `text` into the file `wav`, and prints a line for each phone: its start, its end, and + if it is a vowel.
(define (say text pace wav)
  (voice_cmu_us_slt_arctic_hts)
  (set! hts_engine_params (append hts_engine_params (list (list "-r" pace))))
  (let ((utterance (SynthText text)))
    (utt.save.wave utterance wav 'riff)
    (mapcar
      (lambda (phone)
        (if (not (phone_is_silence (item.name phone)))
            (format t "%f %f %s\n" (item.feat phone "p.end") (item.feat phone "end") (item.feat phone "ph_vc"))))
      (utt.relation.items utterance 'Segment))))
