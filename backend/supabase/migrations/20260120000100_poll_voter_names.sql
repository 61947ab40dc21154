-- The results name each voter as well, by the nickname the server keeps for them, so that a voter
-- who has since left the room is still named where the room's member list no longer has them.
-- The names line up with the voters; a voter without a nickname (or a profile) has null.
drop function public.poll_results(uuid);

create function public.poll_results(p_message uuid)
returns table (option_id text, vote_count integer, mine boolean, voters uuid[], voter_names text[], voter_total integer)
language plpgsql stable security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  poll public.messages := private.room_message(p_message, false);
  anonymous boolean := (poll.payload -> 'anonymous') = 'true'::jsonb;
  me uuid := private.me();
  total integer;
begin
  perform private.require_poll(poll);
  select count(distinct v.user_id) into total from public.poll_votes v where v.message_id = p_message;
  return query
    select opt ->> 'id',
           count(v.user_id)::integer,
           coalesce(bool_or(v.user_id = me), false),
           case when anonymous then null
                else coalesce(array_agg(v.user_id order by v.created_at, v.user_id) filter (where v.user_id is not null), '{}')
           end,
           case when anonymous then null
                else coalesce(array_agg(p.nickname order by v.created_at, v.user_id) filter (where v.user_id is not null), '{}')
           end,
           total
    from jsonb_array_elements(poll.payload -> 'options') with ordinality as given (opt, position)
    left join public.poll_votes v on v.message_id = p_message and v.option_id = opt ->> 'id'
    left join public.profiles p on p.id = v.user_id
    group by opt, position
    order by position;
end
$$;

revoke execute on function public.poll_results(uuid) from public, anon;
grant execute on function public.poll_results(uuid) to authenticated;
