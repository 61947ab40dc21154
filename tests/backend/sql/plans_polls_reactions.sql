-- Plan proposals, polls with their revisions and results, and reactions.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.befriend('a', 'b');
select t.befriend('a', 'c');
select t.act_as('a');
select t.remember('room', public.create_group(null, array[t.id('b'), t.id('c')]));

-- A plan is stored with an empty accepted list, and each member accepts once.
select public.send_plan(t.id('room'), '{"title": "저녁", "start": "2030-03-05T18:00:00", "end": "2030-03-05T20:00:00"}');
select t.remember('plan', id) from public.messages where kind = 'plan';
select t.expect_equal(payload, '{"title": "저녁", "start": "2030-03-05T18:00:00", "end": "2030-03-05T20:00:00", "accepted": []}'::jsonb,
                      'the stored plan') from public.messages where id = t.id('plan');
select t.act_as('b');
select public.accept_plan(t.id('plan'));
select public.accept_plan(t.id('plan'));
select t.expect_equal(payload -> 'accepted', jsonb_build_array(t.id('b')), 'B accepted once')
from public.messages where id = t.id('plan');
select t.expect_equal(t.count($$select id from public.messages where kind = 'plan' and deleted_at is null and payload ->> 'start' >= '2030-03-05T00:00:00'$$),
                      1::bigint, 'the upcoming plans query finds it');
select t.expect_error($$select public.send_plan(t.id('room'), '{"title": "x", "start": "2030-03-05T18:00:00", "end": "2030-03-05T17:00:00"}')$$,
                      'invalid payload');
select t.expect_error($$select public.send_plan(t.id('room'), '{"title": "x", "start": "2030-03-05 18:00", "end": "2030-03-05T19:00:00"}')$$,
                      'invalid payload');
select t.expect_error($$select public.send_plan(t.id('room'), '{"title": "x", "start": "2030-02-30T18:00:00", "end": "2030-03-05T19:00:00"}')$$,
                      'invalid payload');

-- A poll is stored with option objects, open, at revision 0.
select t.act_as('a');
select public.send_poll(t.id('room'), '{"question": "언제 볼까?", "options": ["월", "화", "수"], "multi": false, "anonymous": false}');
select public.send_poll(t.id('room'), '{"question": "뭐 먹지?", "options": ["밥", "면"], "multi": true, "anonymous": true}');
select t.remember('poll', id) from public.messages where body = '언제 볼까?';
select t.remember('secret', id) from public.messages where body = '뭐 먹지?';
select t.expect_equal(payload, '{"question": "언제 볼까?", "options": [{"id": "o1", "text": "월"}, {"id": "o2", "text": "화"},
                                 {"id": "o3", "text": "수"}], "multi": false, "anonymous": false, "closed": false, "rev": 0}'::jsonb,
                      'the stored poll') from public.messages where id = t.id('poll');

-- Votes replace the voter's choice and raise the revision.
select public.vote_poll(t.id('poll'), array['o2']);
select t.act_as('b');
select public.vote_poll(t.id('poll'), array['o2']);
select t.expect_error($$select public.vote_poll(t.id('poll'), array['o1', 'o3'])$$, 'only one option');
select t.expect_error($$select public.vote_poll(t.id('poll'), array['o9'])$$, 'unknown poll option');
select public.vote_poll(t.id('poll'), array['o1']);
select t.expect_equal((payload ->> 'rev')::integer, 3, 'three votes, three revisions') from public.messages where id = t.id('poll');
select t.expect_equal(string_agg(row(option_id, vote_count, mine, voters, voter_total)::text, ' ' order by option_id),
                      format('(o1,1,t,{%s},2) (o2,1,f,{%s},2) (o3,0,f,{},2)', t.id('b'), t.id('a')), 'results for B')
from public.poll_results(t.id('poll'));
select public.vote_poll(t.id('poll'), '{}');
select t.expect_equal(string_agg(vote_count::text || ':' || voter_total, ' ' order by option_id), '0:1 1:1 0:1',
                      'an empty choice takes the vote back')
from public.poll_results(t.id('poll'));

-- Anonymous polls count votes without naming voters; several choices when allowed.
select public.vote_poll(t.id('secret'), array['o2', 'o1']);
select t.expect_equal(string_agg(row(option_id, vote_count, mine, voters is null)::text, ' ' order by option_id),
                      '(o1,1,t,t) (o2,1,t,t)', 'anonymous results')
from public.poll_results(t.id('secret'));

-- Only the author closes; a closed poll takes no votes and keeps its results.
select t.expect_error($$select public.close_poll(t.id('poll'))$$, 'only the author');
select t.act_as('a');
select public.close_poll(t.id('poll'));
select t.expect_equal((payload -> 'closed', (payload ->> 'rev')::integer)::text, '(true,5)', 'closed at a new revision')
from public.messages where id = t.id('poll');
select public.close_poll(t.id('poll'));
select t.expect_equal((payload ->> 'rev')::integer, 5, 'closing twice changes nothing') from public.messages where id = t.id('poll');
select t.act_as('c');
select t.expect_error($$select public.vote_poll(t.id('poll'), array['o3'])$$, 'poll closed');
select t.expect_equal(sum(vote_count), 1::bigint, 'the votes stand') from public.poll_results(t.id('poll'));
select t.expect_error($$select public.close_poll(t.id('plan'))$$, 'not a poll');
select t.expect_error($$select public.accept_plan(t.id('poll'))$$, 'not a plan');

-- Reactions: one per user and message, with the room's id; the same kind again takes it back.
select public.react_message(t.id('plan'), 'like');
select public.react_message(t.id('plan'), 'heart');
select t.expect_equal((kind, conversation_id)::text, ('heart', t.id('room'))::text, 'the reaction was replaced')
from public.message_reactions where user_id = t.id('c');
select public.react_message(t.id('plan'), 'heart');
select t.expect_equal(t.count('select * from public.message_reactions'), 0::bigint, 'the reaction was taken back');
select t.expect_error($$select public.react_message(t.id('plan'), 'wow')$$, 'invalid reaction');

-- Poll and plan payloads are checked.
select t.expect_error($$select public.send_poll(t.id('room'), '{"question": "x", "options": ["a"], "multi": false, "anonymous": false}')$$,
                      'invalid payload');
select t.expect_error($$select public.send_poll(t.id('room'), '{"question": "x", "options": ["a", "a"], "multi": false, "anonymous": false}')$$,
                      'invalid payload');
select t.expect_error($$select public.send_poll(t.id('room'), '{"question": "x", "options": [{"id": "o1", "text": "a"}, "b"], "multi": false, "anonymous": false}')$$,
                      'invalid payload');
select t.expect_error($$select public.send_poll(t.id('room'), '{"question": "x", "options": ["a", "b"], "multi": "yes", "anonymous": false}')$$,
                      'invalid payload');
select t.expect_error($$select public.send_poll(t.id('room'), '{"question": " ", "options": ["a", "b"], "multi": false, "anonymous": false}')$$,
                      'invalid payload');

-- Voters are named as the server knows them, also one who has left the room since.
select t.act_as('a');
select public.send_poll(t.id('room'), '{"question": "누가 올까?", "options": ["나", "너"], "multi": false, "anonymous": false}');
select t.remember('names', id) from public.messages where body = '누가 올까?';
select public.vote_poll(t.id('names'), array['o1']);
select t.act_as('c');
select public.vote_poll(t.id('names'), array['o1']);
select public.leave_group(t.id('room'));
select t.act_as('b');
select t.expect_equal((cardinality(voter_names), voter_names[array_position(voters, t.id('a'))],
                       voter_names[array_position(voters, t.id('c'))])::text,
                      '(2,a,c)', 'each voter named, the one who left too')
from public.poll_results(t.id('names')) where option_id = 'o1';
select t.expect_equal(string_agg(row(option_id, voter_names)::text, ' ' order by option_id), '(o2,{})',
                      'an option nobody chose names nobody')
from public.poll_results(t.id('names')) where option_id = 'o2';
select t.expect_equal(string_agg((voter_names is null)::text, ' '), 'true true', 'an anonymous poll names nobody')
from public.poll_results(t.id('secret'));

rollback;
